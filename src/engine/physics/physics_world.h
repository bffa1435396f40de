#pragma once

#include <memory>
#include <vector>

#include "engine/base/engine.h"
#include "engine/physics/ray_cast.h"
#include "engine/physics/solver.h"

namespace edgewise {

/// The system behind bodies and colliders, for this folder's own use. The solver sees to what is solid.
/// Triggers are looked at here, after each step and in frames without one, and as the objects are shown:
/// a blade cuts what the player saw it cross.
class PhysicsWorld : public Tracked {
 public:
  PhysicsWorld();
  static PhysicsWorld& Current() { return Engine::Local<PhysicsWorld>(); }

  int NextId() { return ++lastId_; }
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  std::optional<RayHit> Cast(const Ray& ray, float maxDistance, LayerMask layers) const;

 private:
  enum class Stage { Enter, Stay, Exit };

  struct Touch {
    std::pair<int, int> ids;  ///< Ascending.
    Ref<Collider> a, b;
    Vec3 point{}, normal{};
    float time = 0;  ///< Within the last move.
    Stage stage = Stage::Enter;
    bool isOver = false;  ///< They have passed through each other already.

    /// False once either collider has been switched off.
    bool IsIntact() const;
  };

  /// The touches of one kind, from one look to the next.
  struct Touches {
    std::vector<Touch> before, now, news;

    void Add(Collider& a, Collider& b, Touch touch);
    bool Had(const Collider& a, const Collider& b) const;
    /// Works out `news`, and makes `now` the new `before`.
    void Compare();
  };

  void BeginFrame();
  void Step();
  void TakeMovesOfObjects();
  void ShowBodies();
  void ListRunningColliders();
  void Solve();
  void GatherSolverBodies();
  void UpdateTriggers();
  void See(Collider& collider);
  void TestTrigger(Collider& a, Collider& b);
  void Deliver(Touches& touches, void (*tell)(ContactSignals&, Stage, const Contact&));

  std::vector<Collider*> colliders_;  ///< Those that are switched off as well.
  std::vector<Collider*> running_;
  std::vector<Rigidbody*> bodies_;  ///< Each after those above it.
  std::unique_ptr<Solver> solver_;  ///< Made for the first free body.
  std::vector<SolverBody> scenery_;
  std::vector<SolverBody*> solverBodies_;
  Touches contacts_, triggers_;
  int lastId_ = 0;
};

}  // namespace edgewise

#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

/// The door to Bullet, in plain data. For this folder's own use.
namespace edgewise {

class Collider;

/// All that the solver knows of one body. A step rewrites the place and the velocities of a free one.
struct SolverBody {
  enum class Motion { Fixed, Kinematic, Free };
  struct Part {
    ConvexShape shape;  ///< Placed within the body.
    bool isSolid = true;
    Collider* collider = nullptr;
  };
  struct Joint {
    int toId = 0;  ///< 0 for no joint.
    float swing = 0, twist = 0;

    bool operator==(const Joint&) const = default;
  };

  int id = 0;
  int outermostId = 0;  ///< It passes through that body.
  Motion motion = Motion::Fixed;
  Placement place;
  Vec3 velocity{}, angularVelocity{}, gravity{}, force{}, torqueImpulse{};
  Vec3 freeAxes{1}, freeTurns{1};  ///< 0 on a frozen axis.
  float mass = 1, maxAngularVelocity = 0, friction = 0, bounciness = 0;
  Layer layer;
  LayerMask touches;
  Joint joint;
  std::vector<Part> parts;
};

struct SolverContact {
  Collider *a, *b;
  Vec3 point;
  Vec3 normal;  ///< From b to a.
};

/// Moves bodies. Each step is told of all of them; it knows one again by its id, and forgets the others.
class Solver {
 public:
  Solver();
  ~Solver();

  /// The contacts are good until the next step, and a pair may come more than once.
  std::span<const SolverContact> Step(std::span<SolverBody* const> bodies, float seconds);

 private:
  class World;
  std::unique_ptr<World> world_;
};

bool Overlap(const ConvexShape& a, const ConvexShape& b);
/// The fraction of its way at which `moving`, which came to its place by `travel`, first touched `still`.
std::optional<float> FirstTouch(const ConvexShape& moving, Vec3 travel, const ConvexShape& still);

struct ShapeHit {
  float distance;
  Vec3 normal;
};
/// Where a ray with a unit direction enters the shape from outside.
std::optional<ShapeHit> Enter(const Ray& ray, const ConvexShape& shape);

}  // namespace edgewise

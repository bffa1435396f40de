#pragma once

#include <string>
#include <vector>

#include "core/audio/sfx_player.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace edgewise {

class ParticleSystem;
class Renderer;

/// A pooled fruit or bomb in flight. It answers three tags: "Blade" cuts it, "HealthDown" is the line that it
/// crosses on its way up and again when it is missed, and "DestroyFruit" takes it out of play.
class Fruit final : public Component {
 public:
  /// Throws it along its own up direction.
  void StartForce(float force);
  /// Makes it whole again.
  void ResetFruit();

  int SortingOrder() const { return sortingOrder; }
  void SetSortingOrder(int order);

  Ref<SceneObject> fullFruit, sliceFruit;
  /// Each half lies above its own origin, with the cut face down.
  Ref<SceneObject> haflFruit1, haflFruit2;
  Ref<Rigidbody> rigidHalftFruit1, rigidHalftFruit2;
  Ref<Rigidbody> rigid;
  bool isBomb = false;
  /// The pools of the stain on the wall and of the juice in the air.
  std::string poolSplash, poolSplashLine;
  Ref<SfxPlayer> sound;
  std::string soundSplash;
  /// Flashes along the cut.
  Ref<ParticleSystem> glint;
  /// How fast the halves part, and how many radians a second they turn to show their flesh.
  float splitSpeed = 2, splitSpin = 4;

  int healthFruit = kFreshHealth;
  bool isCutted = false;
  /// It is one of the game's total, which cannot end without it.
  bool isCounted = true;

 private:
  static constexpr int kFreshHealth = 2;

  void OnCreate() override;
  void OnTriggerEnter(Collider& other);
  void CrossMissLine();
  void Slice(Vec3 bladePosition);
  void Split(Vec3 direction);
  void Explode();
  void FallOut();

  std::vector<Ref<Renderer>> render;
  int sortingOrder = 0;

  EDGEWISE_FIELDS(Fruit, (Component), fullFruit, sliceFruit, haflFruit1, rigidHalftFruit1, haflFruit2,
                  rigidHalftFruit2, rigid, isBomb, poolSplash, poolSplashLine, sound, soundSplash, glint,
                  splitSpeed, splitSpin)
};

}  // namespace edgewise

#pragma once

#include <vector>

#include "core/audio/sfx_player.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace edgewise {

/// The blade under the player's finger, which cuts while it moves fast enough. A slash lasts until a frame in
/// which the finger is down and slow, so one that ends by lifting is reported at the next touch.
class BladeControl final : public Component {
 public:
  void GameRun(bool isRun);
  bool IsGameRun() const { return isGameRun; }
  /// Hands on what has been cut since the last report, if anything.
  void ReportSlash();

  /// The visible trail.
  Ref<SceneObject> blade;
  /// Compared with a frame's distance times its duration.
  float minCuttingVelocity = 0;
  Ref<SphereCollider> sphereCollider;
  Ref<SfxPlayer> sound;

  /// Where the fruits of this slash were cut.
  std::vector<Vec3> totalCutOneSlash;
  Signal<const std::vector<Vec3>&> OnTotalCut;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void StartCutting();
  void StopCutting();
  void FollowFinger();
  void Swish();
  Vec2 FingerPosition() const;

  Ref<Camera> cam;
  Vec2 previousPosition{0};
  bool isCutting = false, isGameRun = false, isRunSound = false;
  /// Seconds of fast movement since the last swish.
  float timeCut = 0;

  EDGEWISE_FIELDS(BladeControl, (Component), blade, minCuttingVelocity, sphereCollider, sound)
};

}  // namespace edgewise

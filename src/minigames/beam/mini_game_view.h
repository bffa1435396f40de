#pragma once

#include <cstdint>
#include <vector>

#include "core/views/base_view.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace edgewise {

/// The view "MiniGame", over the beam game. Holding fills its gauge and starts the ring, whose size at the
/// release is the shot's power; then it shows the flight and counts the coins.
class MiniGameView final : public View {
 public:
  void Show(const ViewParams& params) override;

  /// Sets the gauge; a full one starts the ring.
  void UpdateChargeKi(float percent);
  void OnPrepareFire();
  /// Gives up a charge without a shot.
  void OnReleaseCharge();
  /// Starts the ring's next stroke, inward or outward.
  void DoCircleLoop();
  void OnFire();
  void OnHitAsteriod(Vec3 hitPos, std::int64_t reward);

  // A widget whose parent is a panel is shown and hidden with that.
  /// The ring. Its authored scale gives the power of a shot that is released before the gauge is full.
  Ref<SceneObject> innerControl;
  Ref<Image> imgPerfect;
  Ref<Slider> slider;
  Ref<Text> txtMaxDistance, txtCurrentDistance;
  Ref<Image> flyTimer;
  Ref<Text> txtGuideHold, txtGuideRelease;
  float timeControlOffset = 0.5f;
  Ref<Text> txtTotalReward;
  /// Floating coin texts, used in turn.
  std::vector<Ref<Text>> txtReward;
  Ref<Image> chargeProcess;
  /// Seconds of holding that fill the gauge.
  float chargeTime = 1;
  /// All that shows only before the shot, and only after it.
  Ref<SceneObject> chargePanel, flightPanel;

 private:
  static constexpr int kShrinking = 1, kGrowing = 0;

  void OnCreate() override;
  void OnWillShow(const ViewParams& params) override;
  void OnUpdate() override;
  void BeginCharge();
  void StopRing();
  void ShowPerfect();
  void Launch(float power);
  void FloatReward(Vec3 hitPos, std::int64_t reward);
  void ShowTotal();

  Tween controlTween, ringSnap_, charge_;
  int curDir = kGrowing;
  float restingRingScale_ = 1;
  std::int64_t maxDistance = 0;
  bool isFiring = false;
  std::size_t currentTextIndex = 0;
  Ref<Canvas> canvas;
  Ref<Camera> mainCam;
  std::int64_t totalReward = 0;

  EDGEWISE_FIELDS(MiniGameView, (View), innerControl, imgPerfect, slider, txtMaxDistance, txtCurrentDistance,
                  flyTimer, txtGuideHold, txtGuideRelease, timeControlOffset, txtTotalReward, txtReward,
                  chargeProcess, chargeTime, chargePanel, flightPanel)
};

}  // namespace edgewise

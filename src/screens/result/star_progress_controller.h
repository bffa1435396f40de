#pragma once

#include "core/views/base_view.h"
#include "engine/ui/button.h"
#include "screens/result/spinning_gift_point.h"

namespace edgewise {

/// The meter on which the stars of all duels add up. Each milestone gives a spin of the lucky wheel; after
/// the last one the meter rests for a while by the wall clock, and then starts over.
class StarProgressController final : public Component {
 public:
  /// Counts up the stars that were added last, and claims at most one milestone. `updateDoneCB` is withheld
  /// when it does: the hub's onShowSpin is raised instead, and the lucky wheel's first spin stores the claim.
  void UpdateProgress(float timeUpdateAnim, Action updateDoneCB);
  void OnSpinDone();
  /// Empties the meter and ends its cooldown.
  void OnRefeshStarProgress();
  void OnAddStar();

  Ref<View> resultView;
  /// The model of the markers.
  Ref<SpinningGiftPoint> giftPoint;
  /// Its parent holds the markers.
  Ref<Image> imageFill;
  Ref<Text> txtStarCount;
  /// Its parent is the countdown's box.
  Ref<Text> txtRefeshTime;
  /// Only the developer's cheats unlock the first, which skips the cooldown; the second stays hidden.
  Ref<Button> btnRefesh, btnAddStar;

 private:
  void OnStart() override { Init(); }
  void Init();
  float FillAt(int stars) const { return static_cast<float>(stars) / static_cast<float>(totalStarAmount); }
  /// Within the meter: wins during the wait go on counting, and a reset counts up from -1.
  void ShowCount(int stars);
  Tween CountStars(int from, int to, float duration);
  void DoHapticStarCount(int currentStar);
  void CheckMilestone(const Action& done);
  static void StartCooldown();
  void ShowCooldown();
  Routine TimeTick();

  std::vector<Ref<SpinningGiftPoint>> giftPoints;
  /// 0 until it is set up.
  int totalStarAmount = 0;
  int lastStarHaptic = 0;

  EDGEWISE_FIELDS(StarProgressController, (Component), resultView, giftPoint, imageFill, txtStarCount,
                  txtRefeshTime, btnRefesh, btnAddStar)
};

}  // namespace edgewise

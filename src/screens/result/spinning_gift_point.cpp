/*
 * Shows one milestone's number and mask, and on a claim punches the spin picture before it raises
 * onShowSpin for the wheel.
 */
#include "screens/result/spinning_gift_point.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(SpinningGiftPoint)

void SpinningGiftPoint::InitData(int starTarget) {
  // A milestone equal to the last count stays covered: at 10 collected, 5 is open and 10 is
  // masked.
  SetShown(spinMask, starTarget >= UserSaveData::Ins()->lastStarCollected);
  SetShown(fxShow, false);
  txtStar->SetText(std::to_string(starTarget));
}

void SpinningGiftPoint::Claim() {
  constexpr float kPunch = 1.2f, kPunchTime = 0.5f;
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::SPIN_OBTAINED);
  PunchScale(spin->Object(), Vec3(kPunch), kPunchTime).OnComplete(this, [] {
    GameEvent::Ins()->onShowSpin();
  });
  SetShown(spinMask, false);
  SetShown(fxShow, true);
  fxShow->Restart();
}

}  // namespace edgewise

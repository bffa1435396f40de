/*
 * Draws the star meter from the saved counts and moves it through counting, claiming and resting.
 * UpdateProgress animates from lastStarCollected to currentStarCollected, and CheckMilestone then
 * either claims the next milestone or reports that it is done. A claim leads to the wheel, whose
 * onEndSpin brings OnSpinDone; that starts the cooldown once every milestone is claimed. The saved
 * flag hasSaveProgressTime tells resting from counting, and when TimeTick runs out,
 * OnRefeshStarProgress empties the meter. Init has to come before any drawing, because the fill is
 * a share of totalStarAmount.
 */
#include "screens/result/star_progress_controller.h"

#include <fmt/format.h>

#include "core/settings/global_setting.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

const StarProgressConfig& Config() {
  return GameConfig::Ins().starProgressConfig;
}

int Threshold(int milestone) {
  return Config().progressStepStarAmount.at(milestone);
}

bool AreAllClaimed() {
  // The index counts from 0 and is -1 before the first claim, so with three milestones the last
  // claim is index 2.
  return UserSaveData::Ins()->lastClaimStarIndex + 1 >= Config().progressStepCount;
}

double CooldownSecondsLeft() {
  return Config().refeshTime - (DateTime::Now() - UserSaveData::Ins()->starProgressSaveTime).TotalSeconds();
}

}  // namespace

EDGEWISE_COMPONENT(StarProgressController, OnRefeshStarProgress, OnAddStar)

void StarProgressController::Init() {
  constexpr float kMarkerHeight = 3.5f;
  // OnStart and UpdateProgress both call this, in either order; a second run would double the
  // markers and the event handler.
  if (totalStarAmount != 0) return;
  totalStarAmount = Threshold(Config().progressStepCount - 1);
  for (int i = 0; i < Config().progressStepCount; ++i) {
    SpinningGiftPoint& marker = Instantiate(*giftPoint, imageFill->Object().Parent());
    marker.Object().SetActive(true);
    marker.InitData(Threshold(i));
    // With a total of 20, a threshold of 5 puts the marker a quarter of the bar's width along.
    marker.Get<UiRect>()->SetAnchoredPosition(
        {imageFill->GetRect().Width() * FillAt(Threshold(i)), kMarkerHeight});
    giftPoints.emplace_back(marker);
  }
  const UserSaveData& save = *UserSaveData::Ins();
  imageFill->fillAmount = FillAt(save.lastStarCollected);
  ShowCount(save.currentStarCollected);
  HideAll({btnRefesh, btnAddStar, txtRefeshTime->Object().Parent()});
  GameEvent::Ins()->onEndSpin.Add(this, &StarProgressController::OnSpinDone);
}

void StarProgressController::UpdateProgress(float timeUpdateAnim, Action updateDoneCB) {
  constexpr float kIdlePause = 0.3f;
  Init();
  const UserSaveData& save = *UserSaveData::Ins();
  // The app may have ended during the last spin.
  if (AreAllClaimed() && !save.hasSaveProgressTime) StartCooldown();
  // Read after StartCooldown, whose flag shows through this reference: a meter that has just begun
  // to rest counts nothing.
  const bool hasNewStars = !save.hasSaveProgressTime && save.lastStarCollected < save.currentStarCollected;
  ShowCooldown();
  if (hasNewStars) {
    CountStars(save.lastStarCollected, save.currentStarCollected, timeUpdateAnim)
        .OnComplete(this, [this, updateDoneCB] { CheckMilestone(updateDoneCB); });
  } else if (updateDoneCB) {
    AfterReal(kIdlePause, std::move(updateDoneCB));
  }
}

void StarProgressController::ShowCount(int stars) {
  // With a total of 20, -1 reads as 0/20 and 23 as 20/20.
  txtStarCount->SetText(fmt::format("{}/{}", std::clamp(stars, 0, totalStarAmount), totalStarAmount));
}

Tween StarProgressController::CountStars(int from, int to, float duration) {
  lastStarHaptic = from;
  ShowCount(from);
  TweenValue(this, from, to, duration, [this](int stars) {
    ShowCount(stars);
    DoHapticStarCount(stars);
  });
  // Both tweens run equally long, so the end of the fill stands for the end of the count.
  return FillTo(*imageFill, FillAt(to), duration);
}

void StarProgressController::DoHapticStarCount(int currentStar) {
  if (std::exchange(lastStarHaptic, currentStar) != currentStar)
    GameEvent::Ins()->onHaptic(HAPTIC_EVENT::STAR_OBTAINED);
}

// The claim is the lucky wheel's to store, with its first spin. Made here, it went out with whatever saved
// next, such as the free wheel's prize, and a run that ended before the spin lost the milestone's wheel.
void StarProgressController::CheckMilestone(const Action& done) {
  UserSaveData& save = *UserSaveData::Ins();
  save.currentStarCollected = std::min(save.currentStarCollected, totalStarAmount);
  // The order matters: after the last milestone there is no next threshold, and at() would throw.
  if (!AreAllClaimed() && save.currentStarCollected >= Threshold(save.lastClaimStarIndex + 1))
    return giftPoints[save.lastClaimStarIndex + 1]->Claim();
  if (done) done();
  ShowCooldown();
}

// Only once every milestone is claimed. A full meter may still owe one, left over from a run that ended
// before its wheel's spin, and a wait started then would empty the meter without its wheel.
void StarProgressController::OnSpinDone() {
  if (AreAllClaimed() && !UserSaveData::Ins()->hasSaveProgressTime) StartCooldown();
  ShowCooldown();
}

void StarProgressController::StartCooldown() {
  UserSaveData& save = *UserSaveData::Ins();
  save.starProgressSaveTime = DateTime::Now();
  save.hasSaveProgressTime = true;
  save.Save();
}

void StarProgressController::ShowCooldown() {
  const bool isResting = UserSaveData::Ins()->hasSaveProgressTime;
  SetShown(txtRefeshTime->Object().Parent(), isResting);
  SetShown(btnRefesh, isResting);
  btnRefesh->interactable = GlobalSetting::Ins().cheatEnabled;
  // An earlier countdown is ended first, so that two never tick at once.
  StopRoutines();
  if (isResting) StartRoutine(TimeTick());
}

Routine StarProgressController::TimeTick() {
  // A wait that ran out while the app was closed skips the loop, and the meter is reset at once.
  while (CooldownSecondsLeft() > 0) {
    const auto left = static_cast<std::int64_t>(CooldownSecondsLeft());
    // 3725 seconds read as 01:02:05.
    txtRefeshTime->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    co_await Seconds(1);
  }
  OnRefeshStarProgress();
}

void StarProgressController::OnRefeshStarProgress() {
  constexpr float kDrainTime = 0.5f;
  UserSaveData& save = *UserSaveData::Ins();
  save.hasSaveProgressTime = false;
  save.currentStarCollected = save.luckySpinTimesGetWeapon = 0;
  save.lastStarCollected = save.lastClaimStarIndex = -1;
  save.Save();
  // Comes after the reset of lastStarCollected, because InitData compares with it to mask each
  // marker.
  for (int i = 0; i < std::ssize(giftPoints); ++i) giftPoints[i]->InitData(Threshold(i));
  CountStars(save.lastStarCollected, 0, kDrainTime);
  ShowCooldown();
}

void StarProgressController::OnAddStar() {
  constexpr float kCountTime = 0.3f;
  UserSaveData& save = *UserSaveData::Ins();
  // From 7 stars this leaves 7 as the last count and 8 as the current, one new star for
  // UpdateProgress to show.
  save.lastStarCollected = save.currentStarCollected++;
  save.Save();
  UpdateProgress(kCountTime, {});
}

}  // namespace edgewise

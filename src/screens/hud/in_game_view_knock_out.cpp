#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "screens/hud/in_game_view.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

/// Game time between the steps of a knock-out.
constexpr float kBeat = 1;

void SlamIn(Text& letter, float fromX) {
  constexpr float kHeight = 200, kSlamTime = 0.3f;
  letter.Object().SetActive(true);
  letter.GetRect().SetAnchoredPosition({fromX, kHeight});
  AnchoredMoveTo(letter.GetRect(), Axis::X, 0, kSlamTime).SetEase(Ease::InOutElastic);
}

}  // namespace

void InGameView::EndTurns() {
  btnTapToFight->interactable = isRevive = false;
  hitCount = 0;
  boostAd_.Void();
}

void InGameView::OnKnockOut(bool isWin) {
  EndTurns();
  StartRoutine(ShowKOAnim(isWin));
}

void InGameView::ShowKOTxt() {
  EndTurns();
  hasSetupBattleInfo = false;
  StartRoutine(ShowKOAnimWithoutResult(true, {}));
}

// What the last combo did not need to land still counts.
int InGameView::SettleStars() {
  if (settledStars_) return *settledStars_;
  if (turnCount < budget_.threeStarTurn) {
    starBar->DoCompleteThreeStar();
  } else {
    starBar->Fill(budget_.StarsFor(std::exchange(currentTotalDame, 0), currentComboCount));
  }
  return *(settledStars_ = starBar->GetCollectedStar());
}

Routine InGameView::ShowKOLetters() {
  co_await Until([] { return Time::Scale() >= 1; });
  SetShown(pnlWinLose, true);
  SlamIn(*txtK, -CanvasSize().x);
  SlamIn(*txtO, CanvasSize().x);
  co_await Seconds(kBeat);
}

Routine InGameView::ShowKOAnim(bool isWin) {
  if (isWin) SettleStars();
  co_await ShowKOLetters();
  GameEvent::Ins()->onFocusWinner(isWin);
  co_await Seconds(kBeat);
  ShowResult(isWin);
}

Routine InGameView::ShowKOAnimWithoutResult(bool isWin, Action callback) {
  if (isWin) SettleStars();
  co_await ShowKOLetters();
  GameManager::Ins()->OnWin();
  co_await Seconds(kBeat);
  HideAll({txtK, txtO});
  if (callback) callback();
}

// After a win the level has already advanced, and it is the new one that pays. The win has stored the
// stars too, so the result only shows them.
void InGameView::ShowResult(bool isWin) {
  const std::int64_t reward =
      level_rules::ResultReward(UserSaveData::Ins()->currentLevel, GameConfig::Ins().baseGameReward, isWin);
  ViewManager::Ins()->ShowWithParams("Result",
                                     {isWin, reward, isWin ? SettleStars() : starBar->GetCollectedStar()});
}

void InGameView::UpdateKey() {
  MarkEmptyKeySlots(keyDisable, UserSaveData::Ins()->keysGacha);
}

// A slot's pulse ends by opening the result, which must not happen in a level that has begun meanwhile.
void InGameView::ResetKeySlots() {
  for (const Ref<SceneObject>& mark : keyDisable) {
    SceneObject& slot = *mark->Parent();
    CancelDelayedCalls(slot);
    KillTweens(slot);
    slot.SetLocalScale(1);
  }
}

// The record already counts a key in flight. Spare keys go to the last slot.
SceneObject& InGameView::NewestKeyMark() const {
  return *keyDisable[std::clamp<int>(UserSaveData::Ins()->keysGacha, 1, std::ssize(keyDisable)) - 1];
}

Vec3 InGameView::GetPositionKey() {
  constexpr float kDistanceFromCamera = 5;
  return Camera::Main()->ScreenToWorldPoint(Vec3(Vec2(NewestKeyMark().Position()), kDistanceFromCamera));
}

void InGameView::AnimKey(Action callback) {
  constexpr float kPause = 1, kSwollen = 1.5f, kSwellTime = 0.5f;
  NewestKeyMark().SetActive(false);
  sfxSound->Play("GetKey");
  SceneObject& slot = *NewestKeyMark().Parent();
  slot.GetInChildren<ParticleSystem>(Inactive::Include)->Restart();
  DelayedCall(slot, kPause, [&slot, callback] {
    ScaleTo(slot, kSwollen, kSwellTime).SetEase(Ease::OutCubic).OnComplete(slot, [&slot, callback] {
      ScaleTo(slot, 1, kSwellTime);
      if (callback) callback();
    });
  }).RealTime();
}

}  // namespace edgewise

/*
 * Puts the next skin on display, takes the player's answer and moves on to the next level. The two
 * skin events bring the offer and the way out. Claiming unlocks the skin and leaves GoBack to the
 * second event, while declining reverts the skin and goes back at once.
 */
#include "screens/looks/unlock_skin_view.h"

#include "engine/scene/register.h"
#include "game/duel/fighter_builder.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

bool IsFruitMode() {
  return GameConfig::Ins().darezFruitConfig.isEnableDarezFruit;
}

/// Saved along with the answer that follows.
void RestartWinCount() {
  UserSaveData::Ins()->currentStageProcess = 0;
}

}  // namespace

EDGEWISE_COMPONENT(UnlockSkinView, OnClaim, NoThanks)

void UnlockSkinView::OnCreate() {
  GameEvent::Ins()->onUpdateSkinDone.Add(this, &UnlockSkinView::OnUpdateSkinDone);
  GameEvent::Ins()->onUpdateSkinDoneAfter.Add(this, &UnlockSkinView::OnUpdateSkinDoneAfter);
}

void UnlockSkinView::Show(const ViewParams& params) {
  View::Show(params);
  GameManager::Ins()->ShowNextSkin(true);
  txtName->SetText(fighter_builder::SkinName(UserSaveData::Ins()->nextPlayerSkinIndex));
  // Without a parameter this counts as a loss. Fruit mode is left out here because GoBack adds it.
  isWin = !IsFruitMode() && params.size() == 1 && ParamAt<bool>(params, 0);
  hasLeft_ = false;
}

void UnlockSkinView::ShowButtons(bool isShown) {
  SetShown(claimBtn, isShown);
  SetShown(noTksBtn, isShown);
}

// The skin is the player's from the moment it is paid for, even if the game ends during the show.
void UnlockSkinView::OnClaim() {
  AcceptForAd("unlockskin", [] {
    RestartWinCount();
    GameManager::Ins()->UnlockNextSkin();
    GameManager::Ins()->ShowCurrentSkin();
  });
}

void UnlockSkinView::NoThanks() {
  if (!CloseOffer()) return;
  RestartWinCount();
  GameManager::Ins()->RevertSkin();
  GoBack();
}

void UnlockSkinView::GoBack() {
  // The button and the event can both lead here, but each Show may set up only one level.
  if (std::exchange(hasLeft_, true)) return;
  Hide();
  GameManager::Ins()->ShowNextSkin(false);
  GameManager::Ins()->OnSetUpNewLevel(IsFruitMode() || isWin);
}

}  // namespace edgewise

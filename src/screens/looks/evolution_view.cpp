/*
 * Offers the next hero model and then returns to the duel. Show starts the stage's show, whose
 * onEvolutionDone brings in the name and the offer. OnContinue then leads by way of an
 * advertisement to Evolve, or NoThanks declines, and both end in ReturnToDuel.
 */
#include "screens/looks/evolution_view.h"

#include "engine/scene/register.h"
#include "game/duel/fighter_builder.h"
#include "game/duel/game_manager.h"
#include "game/duel_hud.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(EvolutionView, OnContinue, NoThanks)

void EvolutionView::OnCreate() {
  GameEvent::Ins()->onEvolutionDone.Add(this, &EvolutionView::OnEvolutionDone);
}

void EvolutionView::OnWillShow(const ViewParams& params) {
  LookOfferView::OnWillShow(params);
  HideAll({stats, txtName});
}

void EvolutionView::Show(const ViewParams& params) {
  View::Show(params);
  GameManager::Ins()->skinCamera->ShowModel();
  // With nothing to show, the stage never reports back.
  if (!GameManager::Ins()->IsNextModelAvaible()) SetShown(btnNoObj, true);
}

void EvolutionView::OnEvolutionDone() {
  // The stage raises the same event again after EvolDone, when the offer has been taken; this
  // keeps it from being presented twice.
  if (!IsOpen()) return;
  txtName->SetText(fighter_builder::ModelName(UserSaveData::Ins()->mainPlayerModelIndex + 1));
  SetShown(txtName, true);
  PresentOffer();
}

void EvolutionView::ShowButtons(bool isShown) {
  SetShown(btnEvolObj, isShown);
  SetShown(btnNoObj, isShown);
}

void EvolutionView::OnContinue() {
  AcceptForAd("evolution", [this] { StartRoutine(Evolve()); });
}

// The model is the player's from the moment it is paid for, even if the game ends during the show.
Routine EvolutionView::Evolve() {
  constexpr float kShowTime = 2.5f;
  GameManager::Ins()->UnlockNextModel();
  GameManager::Ins()->skinCamera->EvolDone();
  // Long enough at normal speed for the stage's second pulse of two game seconds, before
  // ReturnToDuel hides it.
  co_await RealSeconds(kShowTime);
  ReturnToDuel(true);
}

void EvolutionView::NoThanks() {
  // A tap after the offer was answered does nothing.
  if (CloseOffer()) ReturnToDuel(false);
}

void EvolutionView::ReturnToDuel(bool hasEvolved) {
  GameManager::Ins()->skinCamera->Hide();
  GoToView(DuelHud::kViewName);
  if (hasEvolved) GameEvent::Ins()->onEvolutionClose();
  GameEvent::Ins()->onReachNextLevel();
}

}  // namespace edgewise

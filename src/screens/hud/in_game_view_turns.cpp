/*
 * Runs the turns of a duel: which boosts are offered, when a tap counts, and how hits feed the
 * counter and the stars. A focus signal opens a turn through BeginTurn, the tap switches the game
 * to the fight, and OnDoingCombo withdraws the offers. OnTapCombo records the damage expected of
 * the combo, OnHitEnemy takes off what lands, and SettleStars counts the rest.
 */
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/user_save_data.h"
#include "screens/hud/in_game_view.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {
namespace {

// The values are the signs of the inward direction: the sway runs between 50 and 25 on the left,
// and between -50 and -25 on the right.
enum class Edge { Left = 1, Right = -1 };

/// Shows or hides a boost's button, which sways at its edge of the screen.
void Offer(Button& button, Edge edge, bool isOffered) {
  constexpr float kFar = 50, kNear = 25, kSwayTime = 0.5f;
  // The sway loops forever, so it has to be killed before the button is hidden or swayed anew.
  KillTweens(button.Object());
  button.Object().SetActive(isOffered);
  if (!isOffered) return;
  const auto inward = static_cast<float>(edge);
  button.GetRect().SetAnchoredX(inward * kFar);
  AnchoredMoveTo(button.GetRect(), Axis::X, inward * kNear, kSwayTime)
      .SetLoops(kLoopForever, LoopType::BackAndForth);
}

bool IsHeroHurt() {
  return !GameManager::Ins()->IsPlayerAtMaxHP(PlayerPos::Player1);
}

std::int64_t HeroMaxDame() {
  return GameConfig::Ins().GetDameAtLevel(UserSaveData::Ins()->currentPowerLevel);
}

/// The bar starts a moment after the player's focus. A tap or a boost before then would be lost on it.
bool IsPowerBarRunning() {
  return GameManager::Ins()->powerBar->IsWaitingForTap();
}

}  // namespace

void InGameView::OnFocusMe() {
  constexpr float kTapDelay = 0.1f;
  BeginTurn();
  Offer(*btnPowerUp, Edge::Left, !isFirstHit);
  Offer(*btnDefend, Edge::Left, false);
  Offer(*btnUpHP, Edge::Right, !isFirstHit && IsHeroHurt());
  AfterReal(kTapDelay, [this] { isFocusingMe = btnTapToFight->interactable = true; });
}

void InGameView::OnFocusTheir() {
  BeginTurn();
  Offer(*btnPowerUp, Edge::Left, false);
  Offer(*btnDefend, Edge::Left, true);
  Offer(*btnUpHP, Edge::Right, IsHeroHurt());
  btnTapToFight->interactable = false;
}

void InGameView::OnTapToFight() {
  // The button is enabled as soon as the level opens, so isFocusingMe keeps out a tap that comes
  // before the hero's turn.
  if (!isFocusingMe || !IsPowerBarRunning()) return;
  isFocusingMe = isFirstHit = btnTapToFight->interactable = false;
  SetShown(keyField, true);
  HideAll({btnLuckySpin, levelInfoProgress});
  GameManager::Ins()->SwitchGameState(GameState::Fight);
}

void InGameView::OnDoingCombo() {
  boostAd_.Void();
  HideAll({btnPowerUp, btnUpHP, tapToFight, upgradeFielPanel, evolutionBar});
  // A hidden star bar marks the duel's first combo, the moment to set the budget and forget the
  // stars settled before.
  if (!IsShown(starBar)) {
    budget_ = StarBudget::For(HeroMaxDame(),
                              GameConfig::Ins().GetCompHpAtLevel(UserSaveData::Ins()->currentLevelEnemy));
    log::Error("Complete Three Star In {}", budget_.threeStarTurn);
    turnCount = 0;
    settledStars_.reset();
    SetShown(starBar, true);
    starBar->InitBar();
  }
  // SettleStars compares this with the budget: with a threeStarTurn of 4, a win in the third combo
  // completes all three stars.
  ++turnCount;
}

// The bar's maximum includes the double-damage boost, which must never cost stars.
void InGameView::OnTapCombo(float percentDame, int comboCount) {
  currentComboCount = comboCount;
  // If 300 is expected, hits of 120 and 100 leave 80 for SettleStars.
  currentTotalDame = power_rule::Damage(percentDame, GameManager::Ins()->powerBar->currentMaxDame);
}

void InGameView::OnHit(std::int64_t) {
  // The fade from BeginTurn may still be running and would hide the new count. A finished one has
  // left alpha at 0.
  KillTweens(hitCounter->Object());
  hitCounter->Get<UiGroup>()->alpha = 1;
  SetShown(hitCounter, true);
  hitCounter->UpdateHit(++hitCount);
}

void InGameView::OnHitEnemy(std::int64_t dame) {
  OnHit(dame);
  currentTotalDame -= dame;
  starBar->Fill(budget_.StarsFor(dame, currentComboCount));
}

void InGameView::BeginTurn() {
  constexpr float kFadeTime = 0.2f;
  boostAd_.Void();
  hitCount = 0;
  FadeTo(*hitCounter->Get<UiGroup>(), 0, kFadeTime);
}

void InGameView::OnPowerUp() {
  if (IsPowerBarRunning()) UseBoost(*bootPower, "dmgx2", GameEvent::Ins()->onPowerUp);
}

void InGameView::OnUp20HP() {
  UseBoost(*bootHP, "hp45", GameEvent::Ins()->onUp20HP);
}

void InGameView::OnDefend() {
  UseBoost(*bootDefend, "block", GameEvent::Ins()->onBlockActive);
}

void InGameView::UseBoost(BootItem& boost, const std::string& placement, const Signal<>& effect) {
  if (!boost.Object().IsActive()) return;
  // Both references are kept while an advertisement is pending, so the effect must be a lasting
  // signal such as the hub's, not a temporary. The badge goes inactive before the effect runs, and
  // further taps are ignored while it stays so.
  const Action apply = [&boost, &effect] {
    boost.Object().SetActive(false);
    effect();
  };
  boost.TrySpend() ? apply() : boostAd_.Ask(this, placement, placement, apply);
}

}  // namespace edgewise

/*
 * Keeps the battle's display up to date. Gold and fruit arrive through the manager's signals,
 * connected in OnCreate, while the health bar is set by calls to UpdateHpBar. Taps go out again
 * through OnInputAttack.
 */
#include "minigames/circle/ui_ingame_control.h"

#include "core/helpers/number_ext.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "minigames/prompts/blink.h"

namespace edgewise {
namespace {

constexpr int kDigits = 3;

}  // namespace

EDGEWISE_COMPONENT(UIIngameControl, AttackSide, StartGame)

void UIIngameControl::OnCreate() {
  circleBattleManager->goldEarnChange.Assign(this, &UIIngameControl::UpdateGold);
  circleBattleManager->amountFruitChange.Assign(this, &UIIngameControl::UpdateFruit);
  ShowBlinking(*tapToPlayTxt);
}

void UIIngameControl::StartGame() {
  KillTweens(tapToPlayTxt->Object());
  startArea->SetActive(false);
}

void UIIngameControl::UpdateHpBar(int currentHp, int maxHp) {
  // The cast keeps the fraction: 30 of 100 fills 0.3, where whole-number division would give 0. A
  // maximum of 0 shows an empty bar.
  hpBarImg->fillAmount = maxHp > 0 ? static_cast<float>(currentHp) / maxHp : 0;
  hpTxt->SetText(NumberExt::ToShortString(currentHp, kDigits, ","));
  knockOut->SetActive(currentHp <= 0);
}

void UIIngameControl::UpdateGold(std::int64_t gold) {
  constexpr int kDecimals = 2;
  constexpr float kBump = 0.35f, kBumpTime = 0.25f;
  txtGoldEarn->SetText(NumberExt::ToShortString(gold, kDigits, kDecimals, ","));
  // Finishing the running bump first brings the text back to its resting size. Quick gains would
  // otherwise punch from a swollen scale and leave it there.
  bump_.Complete();
  bump_ = PunchScale(txtGoldEarn->Object(), Vec3(kBump), kBumpTime);
}

void UIIngameControl::UpdateFruit(int amount, int total) {
  fruitExtantTxt->SetText(std::to_string(amount) + "/" + std::to_string(total));
}

}  // namespace edgewise

/*
 * Pays out slashes and redraws the counters of the fruit game. ShowUIPrize gets the cut positions
 * from the blade's signal and sends up prizes, but goldEarn grows only when a prize calls back at
 * the end of its rise. The Update methods just write the current values to the texts and icons, so
 * whoever changes a counter calls the matching one afterwards.
 */
#include "core/helpers/number_ext.h"
#include "engine/ui/ui_tweens.h"
#include "game/effects/pool_manager.h"
#include "minigames/fruit/darez_fruit_manager.h"
#include "minigames/prizes/prize_ui.h"

namespace edgewise {
namespace {

PrizeUI& NextPrize(const std::string& poolName) {
  return *PoolManager::GetPool(poolName).GetObjectInstance().Get<PrizeUI>();
}

void Bump(SceneObject& object) {
  constexpr float kBumpScale = 1.35f, kBumpTime = 0.25f;
  // An earlier bump would go on driving the same scale, so it is killed first. The object always
  // ends at scale 1, whatever it had before.
  KillTweens(object);
  object.SetLocalScale(kBumpScale);
  ScaleTo(object, 1, kBumpTime);
}

}  // namespace

void DarezFruitManager::ShowUIPrize(const std::vector<Vec3>& positions) {
  const int count = std::ssize(positions);
  if (count < DarezFruitConfig::kSmallestCombo) {
    for (const Vec3 position : positions)
      NextPrize("PrizeUI").Run(position, eachFruitReward, [this] { AddGold(); });
    return;
  }
  const std::int64_t gold = config->ComboGold(count, eachFruitReward);
  // The label rises from the middle cut, index 2 of 5. The amount is captured, so the coins
  // credited later are the ones shown.
  NextPrize("PrizeComboUI")
      .RunWithInfo(positions[count / 2], std::to_string(count) + "COMBOS", gold,
                   [this, gold] { AddGoldWithCombo(gold); });
}

void DarezFruitManager::AddGoldWithCombo(std::int64_t gold) {
  goldEarn += gold;
  UpdateGold();
  Bump(txtGoldEarn->Object());
}

void DarezFruitManager::AddScore(int scoreAdd) {
  score += scoreAdd;
  UpdateScore();
}

void DarezFruitManager::UpdateGold() {
  constexpr int kDigits = 3, kDecimals = 2;
  txtGoldEarn->SetText(NumberExt::ToShortString(goldEarn, kDigits, kDecimals, ","));
}

void DarezFruitManager::UpdateScore() {
  scoreTxt->SetText("SCORE: " + std::to_string(score));
}

void DarezFruitManager::UpdateFruitExtant() {
  fruitExtantTxt->SetText(std::to_string(amountFruit) + "/" + std::to_string(totalFruit));
}

void DarezFruitManager::UpdateHealthUI() {
  for (int i = 0; i < std::ssize(healthUI); ++i) {
    SceneObject& icon = healthUI[i]->Object();
    // Tested before the icon is switched, so only a life lost just now bumps: going from 3 to 2
    // bumps icon 2 alone. The parent is bumped because the icon itself is about to vanish.
    if (icon.IsActiveSelf() && i >= health) Bump(*icon.Parent());
    icon.SetActive(i < health);
  }
}

void DarezFruitManager::FlashHurt() {
  // Activating a flash that is still showing would change nothing, so it is switched off first.
  hurtFlash->SetActive(false);
  hurtFlash->SetActive(true);
}

void DarezFruitManager::ShakeCamera() {
  constexpr float kShakeTime = 0.45f;
  constexpr Shake kBlast{.strength = {0.5f, 0.5f, 0}, .vibrato = 30};
  shake_.Complete();
  shake_ = ShakePosition(Camera::Main()->Object(), kShakeTime, kBlast);
}

}  // namespace edgewise

/*
 * Sells levels of power and health through one shared path. Power() and Health() pack an upgrade's
 * save field, signal, texts and report names into a Stat, and the other methods work on that. Buy
 * takes coins or asks for an advertisement, and both ways end in Grant, which raises the level,
 * redraws and saves. While the panel is enabled, a change of the coins reaches RefeshVisibily
 * through OnNotify.
 */
#include "screens/hud/upgrade_field_panel.h"

#include <fmt/format.h>

#include "core/economy/user_currency.h"
#include "core/helpers/number_ext.h"
#include "core/records/local_data.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/game_event.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

bool CanAfford(std::int64_t price) {
  return UserCurrency::Ins()->Cash().Value() >= static_cast<double>(price);
}

}  // namespace

EDGEWISE_COMPONENT(UpgradeFieldPanel, OnUpdatePower, OnUpdateHP)

void UpgradeFieldPanel::OnEnable() {
  UserCurrency::Ins()->Cash().Subscibe(this);
  RefeshVisibily();
}

void UpgradeFieldPanel::OnDisable() {
  // The currencies may already be gone when the panel is disabled.
  if (const auto currencies = UserCurrency::Ins()) currencies->Unsubcribe(this);
}

void UpgradeFieldPanel::OnStart() {
  constexpr float kBobHeight = 15, kBobTime = 0.3f;
  for (const Ref<UiRect>& arrow : {upgradePowerArrow, upgradeHpArrow}) {
    arrow->SetAnchoredY(0);
    AnchoredMoveTo(*arrow, Axis::Y, kBobHeight, kBobTime).SetLoops(kLoopForever, LoopType::BackAndForth);
  }
}

// The level and onRaised are references into the save and the hub, so raising the level through a
// Stat changes the save itself; the price is a copy from the last refresh.
UpgradeFieldPanel::Stat UpgradeFieldPanel::Power() const {
  return {.level = UserSaveData::Ins()->currentPowerLevel,
          .price = currentPowerPrice,
          .onRaised = GameEvent::Ins()->onUpdatePower,
          .caption = "POWER",
          .adWhere = "upgradepower",
          .adPlacement = "uppower",
          .reportedAs = "PowerUp",
          .txtLevel = txtPowerLevel,
          .txtPrice = txtUpgradeDamePrice,
          .adOffer = btnWatchAdsUpgradeDame};
}

UpgradeFieldPanel::Stat UpgradeFieldPanel::Health() const {
  return {.level = UserSaveData::Ins()->currentMaxHpLevel,
          .price = currentHPPrice,
          .onRaised = GameEvent::Ins()->onUpdateHP,
          .caption = "HEATH",
          .adWhere = "upgradehp",
          .adPlacement = "uphp",
          .reportedAs = "HpUp",
          .txtLevel = txtHPLevel,
          .txtPrice = txtUpgradeHPPrice,
          .adOffer = btnWatchAdsUpgradeHp};
}

void UpgradeFieldPanel::SetUp() {
  for (const Stat& stat : {Power(), Health()})
    stat.txtLevel->SetText(fmt::format("{}({})", stat.caption, stat.level));
  RefeshVisibily();
}

void UpgradeFieldPanel::RefeshVisibily() {
  constexpr int kDigits = 3, kDecimals = 2;
  // Prices come first, because Power() and Health() copy them into the Stat.
  currentPowerPrice = GameConfig::Ins().GetUpgradeDamePrice(UserSaveData::Ins()->currentPowerLevel);
  currentHPPrice = GameConfig::Ins().GetUpgradeHpPrice(UserSaveData::Ins()->currentMaxHpLevel);
  for (const Stat& stat : {Power(), Health()}) {
    stat.txtPrice->SetText(NumberExt::ToShortString(stat.price, kDigits, kDecimals, ","));
    stat.txtPrice->Object().Parent()->SetActive(CanAfford(stat.price));
    stat.adOffer->SetActive(!CanAfford(stat.price));
  }
}

void UpgradeFieldPanel::Buy(const Stat& stat) {
  GameEvent& hub = *GameEvent::Ins();
  const int currentLevel = UserSaveData::Ins()->currentLevel;
  // The advertisement's callback holds its own copy of the Stat, since the one passed in is a
  // temporary that is gone by the time it runs.
  if (!CanAfford(stat.price))
    return hub.onShowRewardAds([self = Ref(this), stat] { self->Grant(stat); }, stat.adWhere, currentLevel,
                               stat.adPlacement);

  // Lives to the end of Buy, so it spans both the payment and the Grant.
  const LocalData::Transaction together;
  UserCurrency::Ins()->Cash().AddValue(-static_cast<double>(stat.price), true);
  hub.onResourceChanged("Sink", "Upgrade", stat.reportedAs, "Coin", static_cast<int>(stat.price),
                        currentLevel);
  Grant(stat);
}

void UpgradeFieldPanel::Grant(const Stat& stat) {
  // Raised before the signal goes out: from level 4, listeners get 5 and find 5 in the save.
  stat.onRaised(++stat.level);
  SetUp();
  UserSaveData::Ins()->Save();
}

}  // namespace edgewise

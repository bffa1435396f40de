#pragma once

#include "core/records/observer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace edgewise {

/// The two buttons that buy a level of power or health: for coins, or for an advertisement while the
/// coins are short. It follows the coins while it shows.
class UpgradeFieldPanel final : public Component, public IObserver {
 public:
  void SetUp();
  void RefeshVisibily();
  void OnUpdatePower() { Buy(Power()); }
  void OnUpdateHP() { Buy(Health()); }
  /// These grant a level without asking for anything.
  void UpdatePower() { Grant(Power()); }
  void UpdateHP() { Grant(Health()); }

  void OnNotify(IObservable&, const Scopes&) override { RefeshVisibily(); }

  Ref<Button> btnUpgradeHP, btnUpgradePower;
  Ref<SceneObject> btnWatchAdsUpgradeHp, btnWatchAdsUpgradeDame;
  /// Each one's parent is its price badge.
  Ref<Text> txtUpgradeHPPrice, txtUpgradeDamePrice;
  Ref<Text> txtHPLevel, txtPowerLevel;
  Ref<UiRect> upgradePowerArrow, upgradeHpArrow;
  std::int64_t currentPowerPrice = 0, currentHPPrice = 0;

 private:
  /// All in which the two upgrades differ.
  struct Stat {
    int& level;
    std::int64_t price;
    Signal<int>& onRaised;
    const char *caption, *adWhere, *adPlacement, *reportedAs;
    Ref<Text> txtLevel, txtPrice;
    Ref<SceneObject> adOffer;
  };

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Stat Power() const;
  Stat Health() const;
  void Buy(const Stat& stat);
  void Grant(const Stat& stat);

  EDGEWISE_FIELDS(UpgradeFieldPanel, (Component), btnUpgradeHP, btnUpgradePower, btnWatchAdsUpgradeHp,
                  btnWatchAdsUpgradeDame, txtUpgradeHPPrice, txtUpgradeDamePrice, txtHPLevel, txtPowerLevel,
                  upgradePowerArrow, upgradeHpArrow)
};

}  // namespace edgewise

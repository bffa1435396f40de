#include <set>

#include "core/economy/user_currency.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "playtest/bots/bot.h"
#include "playtest/bots/buttons.h"
#include "playtest/bots/slicing.h"

namespace edgewise::playtest {
namespace {

/// Aims for the middle of the bar and at the fruit, and buys the upgrades that it can afford. It takes an
/// offer at most once a level, and those that come with every level as a person would: when they are of use.
class CarefulBot final : public Bot {
 public:
  CarefulBot(Driver& driver, std::uint64_t seed) : Bot(driver, seed) {
    GameEvent::Ins()->onLevelEnd.Add(this, [this](int, LevelDifficulty, PassLevelStatus status) {
      tried_.clear();
      upgradesLeft_ = kUpgradesPerLevel;
      hasJustLost_ = status == PassLevelStatus::Fail;
      wantsMoreCoins_ = whim_.Int(0, kLevelsPerCoinOffer) == 0;
    });
  }

 private:
  static constexpr int kThinkingFrames = 20;
  /// The seconds by which a good player's taps come early or late.
  static constexpr float kTimingError = 0.07f;
  /// The share of its health below which it sits through an advertisement for a boost.
  static constexpr float kLowHealth = 0.5f;
  static constexpr int kLevelsPerCoinOffer = 4;
  /// However rich it is, it gets round to fighting.
  static constexpr int kUpgradesPerLevel = 100;

  void Decide() override {
    if (aim_) return KeepAiming();
    const Buttons buttons;
    if (IsSlicing() && !buttons.WayOn()) return Slice();
    if (const ReachableButton* choice = Choose(buttons)) {
      Tap(*choice);
    } else if (buttons.Find({Buttons::kFight})) {
      aim_ = Aim{0.5f + whim_.Float(-kTimingError, kTimingError) * PowerBar::Ins()->initSpeed};
    }
    Wait(kThinkingFrames);
  }

  const ReachableButton* Choose(const Buttons& buttons) {
    if (const ReachableButton* upgrade = AffordableUpgrade(buttons); upgrade && upgradesLeft_ > 0) {
      --upgradesLeft_;
      return upgrade;
    }
    for (const ReachableButton& button : buttons.all) {
      if (Wants(Buttons::NameOf(button)) && tried_.insert(button.path).second) return &button;
    }
    return buttons.WayOn();
  }

  bool Wants(std::string_view name) const {
    if (name == "Heal" || name == "Block" || name == "PowerUp") return true;
    if (name == "HealAd" || name == "BlockAd" || name == "PowerUpAd") return IsInDanger();
    if (name == "UpgradePowerAd" || name == "UpgradeHealthAd") return hasJustLost_;
    if (name == "GetX5Ad") return wantsMoreCoins_;
    return name.ends_with("Ad") || name == "Evolve";
  }

  static bool IsInDanger() {
    const Player& hero = *GameManager::Ins()->Hero();
    return static_cast<float>(hero.currentHP) <= kLowHealth * static_cast<float>(hero.m_MaxHP);
  }

  /// The cheaper of the two.
  static const ReachableButton* AffordableUpgrade(const Buttons& buttons) {
    const std::int64_t power = GameConfig::Ins().GetUpgradeDamePrice(UserSaveData::Ins()->currentPowerLevel);
    const std::int64_t health = GameConfig::Ins().GetUpgradeHpPrice(UserSaveData::Ins()->currentMaxHpLevel);
    if (UserCurrency::Ins()->Cash().Value() < static_cast<double>(std::min(power, health))) return nullptr;
    return buttons.Find({power <= health ? "UpgradePower" : "UpgradeHealth"});
  }

  void Slice() {
    std::vector<Vec2> corners = PlanSlash();
    if (corners.empty()) return;
    // Coming to rest ends the slash, which is then paid.
    corners.push_back(corners.back());
    Stroke(corners, kFramesPerSlashLeg);
  }

  void KeepAiming() {
    const PowerBar& bar = *PowerBar::Ins();
    const float framesTravel = bar.initSpeed / Driver::kFramesPerSecond;
    const bool isOnTarget = std::abs(bar.dollyCart->position - aim_->place) <= framesTravel;
    if (bar.IsWaitingForTap() && !isOnTarget && ++aim_->frames < Aim::kPatience) return;
    // A dialog may have opened in the meantime.
    const Buttons buttons;
    if (const ReachableButton* fight = buttons.Find({Buttons::kFight}); fight && bar.IsWaitingForTap())
      Tap(*fight);
    aim_.reset();
  }

  struct Aim {
    static constexpr int kPatience = 5 * Driver::kFramesPerSecond;
    float place;
    int frames = 0;
  };

  std::optional<Aim> aim_;
  std::set<std::string> tried_;
  int upgradesLeft_ = kUpgradesPerLevel;
  bool hasJustLost_ = false, wantsMoreCoins_ = false;
};

}  // namespace

std::unique_ptr<Bot> MakeCarefulBot(Driver& driver, std::uint64_t seed) {
  return std::make_unique<CarefulBot>(driver, seed);
}

}  // namespace edgewise::playtest

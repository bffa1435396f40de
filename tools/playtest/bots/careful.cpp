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

/// Aims for the middle of the bar and at the fruit, buys the upgrades it can afford and takes each offer once
/// a level.
class CarefulBot final : public Bot {
 public:
  CarefulBot(Driver& driver, std::uint64_t seed) : Bot(driver, seed) {
    GameEvent::Ins()->onLevelEnd.Add(this, [this](int, LevelDifficulty, PassLevelStatus) { tried_.clear(); });
  }

 private:
  static constexpr int kThinkingFrames = 20;
  /// How far from the middle a good player's taps land.
  static constexpr float kAimError = 0.07f;
  /// The share of its health below which it reaches for the heal and the block.
  static constexpr float kLowHealth = 0.45f;

  void Decide() override {
    if (aim_) return KeepAiming();
    const Buttons buttons;
    if (IsSlicing() && !buttons.WayOn()) return Slice();
    if (const ReachableButton* choice = Choose(buttons))
      Tap(*choice);
    else if (buttons.Find({Buttons::kFight}))
      aim_ = Aim{0.5f + whim_.Float(-kAimError, kAimError)};
    Wait(kThinkingFrames);
  }

  const ReachableButton* Choose(const Buttons& buttons) {
    if (const ReachableButton* upgrade = AffordableUpgrade(buttons)) return upgrade;
    std::vector<const ReachableButton*> offers = buttons.Offers();
    offers.push_back(buttons.Find({"Evolve"}));
    offers.push_back(NeededBoost(buttons));
    for (const ReachableButton* offer : offers) {
      if (offer && tried_.insert(offer->path).second) return offer;
    }
    return buttons.WayOn();
  }

  /// The cheaper of the two.
  static const ReachableButton* AffordableUpgrade(const Buttons& buttons) {
    const std::int64_t power = GameConfig::Ins().GetUpgradeDamePrice(UserSaveData::Ins()->currentPowerLevel);
    const std::int64_t health = GameConfig::Ins().GetUpgradeHpPrice(UserSaveData::Ins()->currentMaxHpLevel);
    if (UserCurrency::Ins()->Cash().Value() < static_cast<double>(std::min(power, health))) return nullptr;
    return buttons.Find({power <= health ? "UpgradePower" : "UpgradeHealth"});
  }

  const ReachableButton* NeededBoost(const Buttons& buttons) const {
    const ReachableButton *heal = buttons.Find({"Heal"}), *other = buttons.Find({"Block", "PowerUp"});
    if (!heal && !other) return nullptr;
    const Player& hero = *GameManager::Ins()->currentPlayer[0];
    if (static_cast<float>(hero.currentHP) > kLowHealth * static_cast<float>(hero.m_MaxHP)) return nullptr;
    return heal && !tried_.contains(heal->path) ? heal : other;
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
};

}  // namespace

std::unique_ptr<Bot> MakeCarefulBot(Driver& driver, std::uint64_t seed) {
  return std::make_unique<CarefulBot>(driver, seed);
}

}  // namespace edgewise::playtest

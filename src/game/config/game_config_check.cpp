// What the duel relies on in its settings, checked once so that no level has to.
#include <set>

#include <fmt/format.h>

#include "engine/animation/animator_controller.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/config/power_rule.h"

namespace edgewise {
namespace {

// Callers go on as if the condition held, even dereferencing a pointer they have just tested, so
// they rely on Fail not to return.
void Require(const ContentNode& node, bool holds, std::string_view problem) {
  if (!holds) node.Fail(problem);
}

/// Checks the entries of one of the asset's lists, naming the one that fails.
struct ListCheck {
  void Require(const BaseData& entry, bool holds, std::string_view problem) const {
    if (!holds) node.Fail(fmt::format("{} \"{}\" (id {}): {}", list, entry.name, entry.id, problem));
  }

  const ContentNode& node;
  std::string_view list;
};

// Refuses an empty list and repeated ids. Of two records that share an id the later one is named,
// since the set already holds the earlier.
template <class Record>
void CheckIds(const ListCheck& check, const std::vector<Record>& records) {
  Require(check.node, !records.empty(), fmt::format("{} is empty", check.list));
  std::set<int> seen;
  for (const BaseData& record : records)
    check.Require(record, seen.insert(record.id).second, "its id is taken");
}

void CheckLevels(const ListCheck& check, const GameConfig& config) {
  CheckIds(check, config.levelConfig);
  // level_rules::IntoLateCycle needs at least four entries: for a table of three, its clamp would
  // have an upper bound of 0, below the lower bound of 1.
  Require(check.node, std::ssize(config.levelConfig) >= level_rules::kLevelsPerLocation,
          "levelConfig needs at least four levels");
  for (const LevelConfig& level : config.levelConfig) {
    const PlayerConfig* opponent = config.FindPlayer(level.refPlayerConfig);
    check.Require(level, opponent, fmt::format("no fighter has the id {}", level.refPlayerConfig));
    check.Require(level, bool(opponent->playerTemplate), "its opponent has no playerTemplate");
  }
}

// Both weapon types must resolve, but only `weaponType` needs combos. LoadWeapons in the fighter
// builder dereferences what FindWeapon returns for the two types, with no test of its own.
void CheckFighters(const ListCheck& check, const GameConfig& config) {
  CheckIds(check, config.playerConfigs);
  Require(check.node, config.FindPlayer(config.mainPlayerConfigID),
          fmt::format("mainPlayerConfigID: no fighter has the id {}", config.mainPlayerConfigID));
  for (const PlayerConfig& fighter : config.playerConfigs) {
    for (const WEAPON_TYPE type : {fighter.weaponType, fighter.subWeaponType}) {
      check.Require(fighter, config.FindWeapon(type),
                    fmt::format("no weapon has the type {}", EnumName(type)));
    }
    check.Require(fighter, !config.GetComboWithWeapon(fighter.weaponType).empty(),
                  "its weapon has no combos");
  }
}

/// The strongest tap must find enough hits, and each hit event of a step its entry.
void CheckCombo(const ListCheck& check, const GameConfig& config, const ComboConfig& combo) {
  // Hits add up over the steps: attacks of 2 and 3 hits reach the 5 that power_rule::HitCount
  // grants in the middle of the bar, while 2 and 2 fall short.
  std::size_t hits = 0;
  for (const AnimRefData& step : combo.animData) {
    const AnimData* attack = config.FindAnimData(step.refAnimDataID);
    check.Require(combo, attack, fmt::format("no attack has the id {}", step.refAnimDataID));
    check.Require(
        combo, step.hitDataOverride.size() == attack->hitData.size(),
        fmt::format("the step \"{}\" needs {} hits, as its attack has", step.name, attack->hitData.size()));
    check.Require(combo, step.speedAnimOverride > 0, fmt::format("the step \"{}\" has no speed", step.name));
    hits += attack->hitData.size();
  }
  check.Require(combo, hits >= power_rule::kMaxHits, "it needs at least five hits");
}

/// A fighter plays clips by name, so its controller must know every one that it may be asked for.
void CheckController(const ListCheck& check, const GameConfig& config, const WeaponConfig& weapon) {
  // A null clip passes, so `animGetUp` may be left out. The lookup goes by name, so a different
  // clip of the same name satisfies it.
  const auto requireClip = [&](const Asset<AnimationClip>& clip) {
    if (!clip) return;
    check.Require(weapon, bool(weapon.animatorController->FindClip(clip->Name())),
                  fmt::format("its animatorController lacks the clip \"{}\"", clip->Name()));
  };
  for (const auto* clips : {&config.victoryClip, &config.defiantClip, &config.terrifyClip}) {
    std::ranges::for_each(*clips, requireClip);
  }
  for (const AnimData& attack : config.animDataList) {
    // Attacks are matched to a weapon by the number behind the two enums, so the values of
    // ActionType and WEAPON_TYPE must stay in step.
    if (attack.actionType == static_cast<ActionType>(weapon.weaponType)) requireClip(attack.animClip);
    // The clips of hits are demanded whatever the attack's `actionType`: a controller must know
    // those of all attacks, not just of its own weapon's.
    for (const HitData& hit : attack.hitData) requireClip(hit.animClip), requireClip(hit.animGetUp);
  }
}

void CheckWeapons(const ListCheck& check, const GameConfig& config) {
  CheckIds(check, config.weaponConfigs);
  for (const WeaponConfig& weapon : config.weaponConfigs) {
    // Of two weapons with the same type, FindWeapon can return only one, so the other fails here.
    // The test compares addresses, hence the loop by reference.
    check.Require(weapon, config.FindWeapon(weapon.weaponType) == &weapon, "its weaponType is taken");
    // CheckController dereferences the animatorController, which WeaponConfig::Check lets a sub
    // weapon lack.
    if (weapon.posWeapon == POS_WEAPON::MAIN) CheckController(check, config, weapon);
  }
}

void CheckClips(const ContentNode& node, std::string_view list,
                const std::vector<Asset<AnimationClip>>& clips) {
  Require(node, !clips.empty() && std::ranges::count(clips, nullptr) == 0,
          fmt::format("{} needs clips", list));
}

void CheckPrizes(const ContentNode& node, const GameConfig& config) {
  Require(node, !config.luckySpinConfigs.luckySpinTimes.empty(), "luckySpinTimes is empty");
  Require(node, !config.mmLuckySpinConfigs.mmLuckySpinRate.empty(), "mmLuckySpinRate is empty");
  Require(node, !config.gachaConfigs.gachaRateTimes.empty(), "gachaRateTimes is empty");
  // Half the lower price must reach the smallest prize of 10: prices of 18 and 30 give 9 and fail,
  // 20 and 30 give 10 and pass.
  Require(node, std::min(config.initDameUpgradePrice, config.initHPUpgradePrice) / 2 >= kSmallestCoinPrize,
          "the upgrade prices are so low that a coin prize could be 0");
}

}  // namespace

void HitData::Check(const ContentNode& node) const {
  Require(node, bool(animClip), "a hit needs an animClip");
  Require(node, bool(hitSound), "a hit needs a hitSound");
}

void AnimData::Check(const ContentNode& node) const {
  Require(node, bool(animClip), "an attack needs an animClip");
  Require(node, bool(animSound), "an attack needs an animSound");
  Require(node, speedAnim > 0, "speedAnim must be above 0");
  // Each Hit event of the clip needs its entry in `hitData`, so the numbers must match: 2 events
  // with 3 entries fail, and so does an attack without a hit.
  const auto events = std::ranges::count(animClip->Events(), "Hit", &ClipEvent::name);
  Require(node, events > 0 && events == std::ssize(hitData),
          fmt::format("\"{}\" has {} hits, and its clip {} Hit events", name, hitData.size(), events));
}

// Tests only what the combo can tell by itself. The ids of its steps need the attack list, so
// CheckCombo follows them from GameConfig::Check.
void ComboConfig::Check(const ContentNode& node) const {
  Require(node, !animData.empty(), "a combo needs a step");
}

void WeaponModel::Check(const ContentNode& node) const {
  Require(node, bool(weaponModel), "a weapon level needs a weaponModel");
}

void WeaponConfig::Check(const ContentNode& node) const {
  Require(node, !models.empty(), "a weapon needs models");
  Require(node, posWeapon == POS_WEAPON::SUB || animatorController,
          "a main weapon needs an animatorController");
}

void LevelConfig::Check(const ContentNode& node) const {
  Require(node, powerBarSpeed > 0, "powerBarSpeed must be above 0");
  Require(node, rewardCoin >= 0, "rewardCoin must not be negative");
}

void LocationConfig::Check(const ContentNode& node) const {
  // Whether it has the stand point is known only once it is built, which waits for its first level.
  Require(node, bool(locationModel), "a location needs a locationModel");
  Require(node, skyboxMat && icon, "a location needs a skyboxMat and an icon");
}

void StarProgressConfig::Check(const ContentNode& node) const {
  const std::vector<int>& stars = progressStepStarAmount;
  // The list may be longer than the count, but not shorter. Passing this also proves it non-empty,
  // which `stars.front()` below needs.
  Require(node, progressStepCount > 0 && progressStepCount <= std::ssize(stars),
          "progressStepStarAmount needs an entry for each of at least one milestone");
  // The meter claims one milestone at a time, so one duel must never pass two.
  constexpr int kStarsPerDuel = 3;
  const auto areTooClose = [](int earlier, int later) { return later - earlier <= kStarsPerDuel; };
  // Stars at 5, 9 and 13 pass with gaps of 4. A pair of 5 and 8 is refused, and so is a descending
  // one, whose gap is negative. Entries past `progressStepCount` are held to this as well.
  Require(node, stars.front() > 0 && std::ranges::adjacent_find(stars, areTooClose) == stars.end(),
          "progressStepStarAmount must ascend from above 0, by more than 3 stars at a time");
}

// Makes the checks that reach across lists, which a single record cannot: combos name attacks,
// fighters name weapons, levels name fighters.
void GameConfig::Check(const ContentNode& node) const {
  // `maximumPlanet` is a divisor in GetFlyTimeAndHitTimeForEachPlanet and, through std::min, in
  // GetRewardPerPlanet, so 0 must be stopped here.
  Require(node, runSpeed > 0 && maximumPlanet > 0, "runSpeed and maximumPlanet must be above 0");
  Require(node, initDame > 0 && initMaxHP > 0, "initDame and initMaxHP must be above 0");
  Require(node, shieldMat && powerdMat, "shieldMat and powerdMat are needed");
  CheckClips(node, "victoryClip", victoryClip);
  CheckClips(node, "defiantClip", defiantClip);
  CheckClips(node, "terrifyClip", terrifyClip);
  CheckIds({node, "locationConfig"}, locationConfig);
  CheckIds({node, "animDataList"}, animDataList);
  Require(node, std::ranges::any_of(animDataList, &AnimData::IsFinisher),
          "animDataList needs a finisher, named \"LastHit...\"");
  CheckIds({node, "comboChainConfig"}, comboChainConfig);
  for (const ComboConfig& combo : comboChainConfig) CheckCombo({node, "comboChainConfig"}, *this, combo);
  CheckWeapons({node, "weaponConfigs"}, *this);
  CheckFighters({node, "playerConfigs"}, *this);
  CheckLevels({node, "levelConfig"}, *this);
  CheckPrizes(node, *this);
}

}  // namespace edgewise

#pragma once

#include <cstdint>
#include <vector>

#include "core/singletons/singleton_script_object.h"
#include "game/config/attack_config.h"
#include "game/config/fighter_config.h"
#include "game/config/fruit_config.h"
#include "game/config/level_config.h"
#include "game/config/prize_config.h"

namespace edgewise {

/// The game's balance and its authored lists. Once loaded it is whole: every id that one entry names
/// belongs to another. It stays as it is for the run, so pointers into it may be kept.
struct GameConfig : SingletonScriptObject<GameConfig> {
  // Growth.
  std::int64_t GetHpAtLevel(int hpLevel) const;
  std::int64_t GetDameAtLevel(int dameLevel) const;
  std::int64_t GetCompHpAtLevel(int hpLevel) const;
  /// With a random spread, drawn at each call.
  std::int64_t GetCompDameAtLevel(int dameLevel) const;
  std::int64_t GetUpgradeDamePrice(int dameLevel) const { return initDameUpgradePrice * dameLevel; }
  std::int64_t GetUpgradeHpPrice(int hpLevel) const { return initHPUpgradePrice * hpLevel; }
  /// The level at which the next evolution is due.
  int GetCurrentEvolutionLevel(int userModelLevel, int lastEvolutionLevel) const {
    return userModelLevel + baseEvolutionLevel + lastEvolutionLevel;
  }

  // Lookups. Those that return a pointer return null for an unknown key.
  /// The number, from 1, of the table's entry that a level is played with.
  int TableLevel(int level) const;
  const LevelConfig& LevelAt(int level) const { return levelConfig[TableLevel(level) - 1]; }
  int LocationIndexAt(int level) const;
  /// Whether the fruit game is played in place of that level's duel.
  bool IsFruitLevel(int level) const;
  const PlayerConfig* FindPlayer(int id) const { return FindBy(playerConfigs, &PlayerConfig::id, id); }
  const PlayerConfig& MainPlayer() const { return *FindPlayer(mainPlayerConfigID); }
  const WeaponConfig* FindWeapon(WEAPON_TYPE type) const {
    return FindBy(weaponConfigs, &WeaponConfig::weaponType, type);
  }
  const AnimData* FindAnimData(int id) const { return FindBy(animDataList, &AnimData::id, id); }
  std::vector<const ComboConfig*> GetComboWithWeapon(WEAPON_TYPE wpType) const;
  std::vector<const ComboConfig*> GetComboWithWeapon(ActionType actionType) const;
  /// Of that very record; -1 for any other.
  int GetIndexCombo(const ComboConfig& combo) const;

  // The beam game, whose levels count from 1.
  struct PlanetTimes {
    float flyTime = 0, hitTime = 0;
  };
  int GetMiniGameLevelFromUserLevel(int /*userLevel*/, int miniGamesPlayed) const {
    return miniGamesPlayed + 1;
  }
  int GetCurrentPlanetCount(int currentMiniGameLevel, bool isRound) const;
  PlanetTimes GetFlyTimeAndHitTimeForEachPlanet(int currentMiniGameLevel) const;
  float GetTotalSession(int currentMiniGameLevel) const;
  float GetTotalFlytime(int currentMiniGameLevel) const;
  std::int64_t GetRewardPerPlanet(int currentMiniGameLevel) const;
  std::int64_t GetReward(int planetIndex, int currentMiniGameLevel) const;
  bool IsCanDestroyPlanet(int planetIndex, int currentMiniGameLevel) const;

  void Check(const ContentNode& node) const;

  float minAttackDistance = 0.6f;
  float shortWalkStepDistance = 0.3f, longWalkStepDistance = 0.6f;
  float runSpeed = 1;
  /// How far along x, either way from 0, blows can drive a fighter.
  float maxDrift = 8;
  std::int64_t initDame = 100, initDameUpgradePrice = 10;
  std::int64_t initMaxHP = 150, initHPUpgradePrice = 10;
  int dameIncreaseRate = 10, hpIncreaseRate = 10;
  int upgradeDamePriceIncreaseRate = 10, upgradeHPPriceIncreaseRate = 15;
  int baseEvolutionLevel = 10;
  int mainPlayerConfigID = -1;
  /// Where the levels past the end of the table start again.
  int beginFakeLevel = 17;
  /// Coins for each level's number.
  std::int64_t baseGameReward = 80;
  int maximumPlanet = 6;
  float maxSession = 30, minSession = 15;
  std::int64_t basePlanetReward = 200;
  Asset<AnimationClip> shortWalkAnim, longWalkAnim, runAnim;
  /// Of a fighter's double, while it blocks and while it is powered up.
  Asset<Material> shieldMat, powerdMat;
  /// The stick-man skins instead of the cartoon ones.
  bool isRevavAzoVersion = true;
  std::vector<Asset<AnimationClip>> idleClip, victoryClip, defiantClip, terrifyClip;
  std::vector<ComboConfig> comboChainConfig;
  std::vector<LocationConfig> locationConfig;
  std::vector<AnimData> animDataList;
  std::vector<LevelConfig> levelConfig;
  std::vector<PlayerConfig> playerConfigs;
  std::vector<WeaponConfig> weaponConfigs;
  DarezFruitConfig darezFruitConfig;
  /// From this level on the player is asked for a rating.
  int levelRating = 0;
  GachaConfig gachaConfigs;
  LuckySpinConfig luckySpinConfigs;
  MMLuckySpinConfig mmLuckySpinConfigs;
  StarProgressConfig starProgressConfig;

  EDGEWISE_FIELDS(GameConfig, (), minAttackDistance, shortWalkStepDistance, longWalkStepDistance, runSpeed,
                  maxDrift, initDame, initDameUpgradePrice, initMaxHP, initHPUpgradePrice, dameIncreaseRate,
                  hpIncreaseRate, upgradeDamePriceIncreaseRate, upgradeHPPriceIncreaseRate,
                  baseEvolutionLevel, mainPlayerConfigID, beginFakeLevel, baseGameReward, maximumPlanet,
                  maxSession, minSession, basePlanetReward, shortWalkAnim, longWalkAnim, runAnim, shieldMat,
                  powerdMat, isRevavAzoVersion, idleClip, victoryClip, defiantClip, terrifyClip,
                  comboChainConfig, locationConfig, animDataList, levelConfig, playerConfigs, weaponConfigs,
                  darezFruitConfig, levelRating, gachaConfigs, luckySpinConfigs, mmLuckySpinConfigs,
                  starProgressConfig)
};

}  // namespace edgewise

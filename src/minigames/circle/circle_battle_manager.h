#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/catalogue/item_setting.h"
#include "core/singletons/singleton_mono.h"
#include "game/config/fruit_config.h"
#include "game/effects/pool_manager.h"
#include "minigames/circle/character_control.h"
#include "minigames/circle/circle_effects.h"
#include "minigames/circle/circle_position.h"

namespace edgewise {

/// The circle battle: the hero stands amid rings with one enemy on each. A tap on the innermost enemy's side
/// strikes it, and a tap on the other side lets it strike. The battle has no end, and its coins are only
/// counted.
class CircleBattleManager final : public SingletonClass<CircleBattleManager> {
 public:
  void OnAttackHandle(SideCircle side);
  /// The test layout.
  void FillEveryPlace();
  /// After a kill, everyone steps one ring inwards and a newcomer takes the outermost.
  void ShuffleEnemy();
  /// May be empty.
  Ref<EnemyBattle> GetNearestEnemy() const;
  void FaceNearestEnemy(SceneObject& fighter) const;
  /// The next copy of a random enemy pool, shown.
  SceneObject& GetRandomPool() const;
  Vec3 GetPosSegmentAtCircle(int circleIndex, int indexSegment) const;
  float Radius() const { return minRadius; }

  /// A kill's coins rise from there, and are then added.
  void ShowPrize(Vec3 position);
  void AddGold() { SetGoldEarn(goldEarn + eachFruitReward); }
  std::int64_t GoldEarn() const { return goldEarn; }
  void SetGoldEarn(std::int64_t gold);
  int AmountFruit() const { return amountFruit; }
  void SetAmountFruit(int amount);
  void Check(const ContentNode& node) const;

  // Authored.
  Ref<CirclePosition> circlePosTemplate;
  Ref<SceneObject> centerPos;
  /// Its +z points to the left side.
  Ref<SceneObject> lineSide;
  /// The rings, and the places on each.
  int drawCount = 0, numSegments = 0;
  /// The first ring's radius, the step between rings and the hero's reach.
  float minRadius = 0;
  std::vector<std::string> poolEnemyName;
  bool isTest = false;  ///< Fills every place of every ring.
  Ref<PoolManager> poolManager;
  /// The hero's templates, named as those of its evolution items are.
  std::vector<Ref<SceneObject>> characterList;
  Ref<CircleEffects> effects;

  // The running battle.
  std::vector<Ref<CirclePosition>> circlePositions;  ///< The innermost first.
  Ref<SceneObject> playerTarget;
  Ref<CharacterControl> characterControl;
  int health = kLives;
  const DarezFruitConfig* config = nullptr;
  std::int64_t totalPrize = 0, eachFruitReward = 0;
  int totalFruit = 0;
  Signal<std::int64_t> goldEarnChange;
  /// The amount and the total.
  Signal<int, int> amountFruitChange;
  int currentUserSkinIndex = 0, currentUserModelIndex = 0;
  std::vector<const ItemConfig*> playerSkin, playerModel;

 private:
  static constexpr int kLives = 3;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void LoadHero();
  SceneObject& FindCharacter(const std::string& name) const;
  void LoadLevel();
  void FillRings();

  std::int64_t goldEarn = 0;
  int amountFruit = 0;

  EDGEWISE_FIELDS(CircleBattleManager, (SingletonClass<CircleBattleManager>), circlePosTemplate, centerPos,
                  lineSide, drawCount, numSegments, minRadius, poolEnemyName, isTest, poolManager,
                  characterList, effects)
};

}  // namespace edgewise

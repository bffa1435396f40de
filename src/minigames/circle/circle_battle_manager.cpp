/*
 * Sets up the circle battle and turns taps into strikes. OnCreate builds the pools and rings,
 * which OnStart then fills once the hero and the level are loaded. A tap reaches OnAttackHandle,
 * which looks only at the enemy on the innermost ring and lets either the hero or that enemy
 * strike. ShuffleEnemy closes the gap after a kill, and ShowPrize leads to AddGold. The index
 * steps rely on circlePositions holding the innermost ring first.
 */
#include "minigames/circle/circle_battle_manager.h"

#include "core/audio/music_controller.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "game/config/game_config.h"
#include "game/duel/fighter_builder.h"
#include "game/user_save_data.h"
#include "minigames/circle/ui_ingame_control.h"
#include "minigames/prizes/prize_ui.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(CircleBattleManager)

void CircleBattleManager::Check(const ContentNode& node) const {
  // Later code depends on these: the newcomer needs an outermost ring, the random choice needs a
  // pool name, and the hero's reach is the radius.
  if (drawCount < 1 || numSegments < 1 || minRadius <= 0 || poolEnemyName.empty())
    node.Fail("the arena needs a ring with a radius and a place on it, and a pool of enemies");
}

void CircleBattleManager::OnCreate() {
  // The pools must stand before OnStart draws enemies from them.
  poolManager->SetUpPool();
  for (int index = 0; index < drawCount; ++index) {
    CirclePosition& ring = *circlePositions.emplace_back(Instantiate(*circlePosTemplate));
    ring.Object().SetPosition(centerPos->Position());
    ring.Object().SetRotation(kNoRotation);
    // With a minRadius of 2 the rings lie at 2, 4 and 6 from the centre, numbered from 0.
    ring.SetUpCircle(numSegments, minRadius * (index + 1), index);
  }
}

void CircleBattleManager::OnStart() {
  // Has to come before the health bar is connected below, because it creates characterControl.
  LoadHero();
  LoadLevel();
  isTest ? FillEveryPlace() : FillRings();
  const Ref<UIIngameControl> display = UIIngameControl::Ins();
  display->OnInputAttack.Assign(this, &CircleBattleManager::OnAttackHandle);
  characterControl->health->OnHPChange.Add(&*display, &UIIngameControl::UpdateHpBar);
  MusicController::Ins()->PlayIngameMusic();
}

void CircleBattleManager::OnUpdate() {
  // A developer's shortcut.
  if (Input::WasKeyPressed("Space") && GetNearestEnemy()) GetNearestEnemy()->HitHandle(nullptr);
}

void CircleBattleManager::LoadHero() {
  const UserSaveData& save = *UserSaveData::Ins();
  playerSkin = ItemSetting::Ins().FindAllByType(ItemType::PlayerSkin);
  playerModel = ItemSetting::Ins().FindAllByType(ItemType::PlayerEvolution);
  currentUserSkinIndex = save.mainPlayerSkinIndex;
  // A saved index past the end of the list falls back to the first model: 5 with three models
  // becomes 0.
  currentUserModelIndex = save.mainPlayerModelIndex < std::ssize(playerModel) ? save.mainPlayerModelIndex : 0;

  playerTarget = Instantiate(FindCharacter(fighter_builder::HeroTemplate(currentUserModelIndex).name));
  playerTarget->SetPosition(centerPos->Position());
  playerTarget->SetRotation(kNoRotation);
  const GameConfig& settings = GameConfig::Ins();
  characterControl = playerTarget->Get<CharacterControl>();
  characterControl->LoadSkin(fighter_builder::HeroSkin(currentUserSkinIndex),
                             fighter_builder::HairColor(currentUserModelIndex),
                             *settings.FindWeapon(settings.MainPlayer().weaponType));
}

SceneObject& CircleBattleManager::FindCharacter(const std::string& name) const {
  for (const Ref<SceneObject>& character : characterList) {
    if (character->name == name) return *character;
  }
  // A missing template stops the battle with a content error that names it, since the setup that
  // follows cannot go on without a hero.
  throw ContentError("the circle battle has no hero named \"" + name + "\"");
}

void CircleBattleManager::LoadLevel() {
  constexpr std::int64_t kPrizePerLevel = 100;
  config = &GameConfig::Ins().darezFruitConfig;
  totalFruit = config->amountFruit;
  // Needs totalFruit already set, because the signal sends both numbers.
  SetAmountFruit(totalFruit);
  totalPrize = UserSaveData::Ins()->CalcLevel() * kPrizePerLevel;
  // Whole-number division drops the remainder: a prize of 300 over 7 fruits gives 42 each, 294 in
  // all. Without fruits each is worth 0.
  eachFruitReward = totalFruit != 0 ? totalPrize / totalFruit : 0;
  log::Error("eachFruitReward: {}", eachFruitReward);
  SetGoldEarn(0);
  health = kLives;
}

void CircleBattleManager::FillRings() {
  for (const Ref<CirclePosition>& ring : circlePositions) ring->CreateEnemy();
}

void CircleBattleManager::FillEveryPlace() {
  // Any one pool may be drawn for all the places, and must not take back an enemy who is standing.
  for (const std::string& name : poolEnemyName) PoolManager::GetPool(name).Grow(drawCount * numSegments);
  for (const Ref<CirclePosition>& ring : circlePositions) ring->CreateTestEnemy();
}

void CircleBattleManager::OnAttackHandle(SideCircle side) {
  const Ref<EnemyBattle> enemy = GetNearestEnemy();
  // A tap while the innermost ring is empty does nothing.
  if (enemy) side == enemy->side ? characterControl->Attack() : enemy->Attack();
}

void CircleBattleManager::ShuffleEnemy() {
  // This pass still sees the places as they were before the kill's gap is closed, so it must run
  // before the enemies are handed over below.
  for (int ring = drawCount - 1; ring > 0; --ring) {
    if (circlePositions[ring - 1]->currentCircleEnemy) circlePositions[ring]->MoveNextCircle();
  }
  // Goes outwards so that each ring reads a neighbour not yet overwritten: A, B, C becomes B, C,
  // C. Going inwards would spread C over them all. CreateEnemy then sees to the outermost ring.
  for (int ring = 0; ring + 1 < drawCount; ++ring)
    circlePositions[ring]->currentCircleEnemy = circlePositions[ring + 1]->currentCircleEnemy;
  for (const Ref<CirclePosition>& ring : circlePositions) ring->UpdateEnemy();
  circlePositions.back()->CreateEnemy();
}

Ref<EnemyBattle> CircleBattleManager::GetNearestEnemy() const {
  // Also answers before the rings are built, with an empty reference.
  return circlePositions.empty() ? Ref<EnemyBattle>() : circlePositions.front()->currentCircleEnemy;
}

void CircleBattleManager::FaceNearestEnemy(SceneObject& fighter) const {
  const Ref<EnemyBattle> enemy = GetNearestEnemy();
  if (!enemy) return;
  const Vec3 target = enemy->Object().Position();
  // The height is the fighter's own, so it turns without tilting towards a higher or lower enemy.
  fighter.LookAt({target.x, fighter.Position().y, target.z});
}

SceneObject& CircleBattleManager::GetRandomPool() const {
  // Hidden first, so that a body which still lies in the arena starts clean.
  SceneObject& enemy = PoolManager::GetPool(Random().Pick(poolEnemyName)).GetObjectInstance(false);
  enemy.SetActive(true);
  return enemy;
}

Vec3 CircleBattleManager::GetPosSegmentAtCircle(int circleIndex, int indexSegment) const {
  return circlePositions.at(circleIndex)->GetPosSegment(indexSegment);
}

void CircleBattleManager::ShowPrize(Vec3 position) {
  PrizeUI& prize = *PoolManager::GetPool("PrizeUI").GetObjectInstance().Get<PrizeUI>();
  // The coins are counted only when the prize calls back, so the display rises after the prize has
  // run.
  prize.RunWithCircleBatlle(position, eachFruitReward, [this] { AddGold(); });
}

void CircleBattleManager::SetGoldEarn(std::int64_t gold) {
  // Stored before the signal, so that a listener who asks GoldEarn gets the new sum.
  goldEarn = gold;
  goldEarnChange(gold);
}

void CircleBattleManager::SetAmountFruit(int amount) {
  amountFruit = amount;
  amountFruitChange(amount, totalFruit);
}

}  // namespace edgewise

/*
 * Plays the circle battle through simulated taps and frame steps, then reads the arena, the hero,
 * the enemies and the texts on screen. Every test calls Begin, and save data that the scene is to
 * start with is written before that. The enemy on ring 0 decides which side of the screen is the
 * right one to tap. A kill moves the rings inwards, so an enemy that a test wants to follow is
 * kept before the tap.
 */
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "game/user_save_data.h"
#include "minigames/circle/damage_ui.h"
#include "minigames/circle/enemy_control.h"
#include "minigames/circle/main_character_control.h"
#include "minigames/circle/ui_ingame_control.h"
#include "support/game_test.h"

namespace edgewise::test {
namespace {

class CircleBattleTest : public GameTest {
 protected:
  void Begin() {
    BootInto("CircleBattle");
    ASSERT_TRUE(TapButton("TapToPlay"));
  }

  static CircleBattleManager& Arena() { return *CircleBattleManager::Ins(); }
  static CharacterControl& Hero() { return *Arena().characterControl; }
  // A kept result goes on meaning the same enemy after the rings have moved, while a new call
  // gives the one that took its place.
  static Ref<EnemyBattle> OnRing(int ring) { return Arena().circlePositions[ring]->currentCircleEnemy; }

  /// Goes by where the nearest enemy shows, as a player does.
  void TapSide(bool isEnemySide) {
    const float x = Camera::Main()->WorldToScreenPoint(OnRing(0)->Object().Position()).x;
    // The comparison turns the side round for a wrong tap. With the enemy left of the middle, true
    // == true gives the left for a strike, and true == false gives the right for a miss.
    const bool isLeft = (x < Screen::Width() / 2) == isEnemySide;
    Tap(Screen::Size() * Vec2(isLeft ? 0.25f : 0.75f, 0.5f));
  }

  [[nodiscard]] bool Kill() {
    const Ref<EnemyBattle> enemy = OnRing(0);
    TapSide(true);
    return StepUntil([&] { return enemy->IsDead(); }, 1);
  }

  static void ExpectOneLivingEnemyOnEachRing() {
    for (int ring = 0; ring < Arena().drawCount; ++ring) {
      const EnemyBattle& enemy = *OnRing(ring);
      EXPECT_TRUE(enemy.Object().IsActive() && !enemy.IsDead()) << ring;
      // The place is worked out afresh from ring and segment, so an enemy still on its way inwards
      // fails. Callers step the game first.
      const Vec3 place = Arena().GetPosSegmentAtCircle(ring, enemy.segmentInCircle);
      EXPECT_LT(glm::distance(enemy.Object().Position(), place), 0.01f) << ring;
      // A body that was a ragdoll has its limbs back.
      EXPECT_LT(glm::distance(enemy.hitPos->Position(), place), 0.8f) << ring;
    }
  }
};

TEST_F(CircleBattleTest, TheRightSideKillsAndTheRingsStepInwards) {
  UserSaveData::Ins()->currentLevel = 8;
  Begin();
  const std::vector before{OnRing(0), OnRing(1), OnRing(2), OnRing(3)};
  ASSERT_TRUE(Kill());
  StepSeconds(3);

  // Each inner ring holds the enemy that stood one ring further out, and the outermost holds one
  // that stood on none of the four.
  for (int ring = 0; ring < 3; ++ring) EXPECT_EQ(OnRing(ring), before[ring + 1]);
  EXPECT_EQ(std::count(before.begin(), before.end(), OnRing(3)), 0);
  ExpectOneLivingEnemyOnEachRing();
  EXPECT_FALSE(before[0]->databinding->animator->IsEnabled());
  EXPECT_EQ(Arena().GoldEarn(), 40);
  EXPECT_TRUE(ShowsText("40") && ShowsText("20/20") && ShowsText("100"));
  StepSeconds(13);
  EXPECT_FALSE(before[0]->Object().IsActive());
}

TEST_F(CircleBattleTest, TenWrongTapsFellTheHero) {
  Begin();
  const Ref<EnemyBattle> enemy = OnRing(0);
  // Ten taps at 10 health each take 100 down to 0. The state is read before the tap, so the hero
  // must still stand with 10 left.
  for (int left = 90; left >= 0; left -= 10) {
    EXPECT_NE(Hero().databinding->anim->CurrentState(), "Dead");
    TapSide(false);
    StepSeconds(0.3);
    EXPECT_EQ(Hero().health->currentHP, left);
    EXPECT_FLOAT_EQ(UIIngameControl::Ins()->hpBarImg->fillAmount, left / 100.f);
  }
  // Once the hero is dead, taps on either side must change nothing. A normalized time near 1 shows
  // that the death animation ran to its end and was not started again.
  StepSeconds(3);
  TapSide(false);
  TapSide(true);
  StepSeconds(0.5);
  EXPECT_EQ(Hero().databinding->anim->CurrentState(), "Dead");
  EXPECT_GT(Hero().databinding->anim->NormalizedTime(), 0.99f);
  EXPECT_EQ(Hero().health->currentHP, 0);
  EXPECT_FALSE(enemy->IsDead());
}

TEST_F(CircleBattleTest, ABodyThatIsStruckAgainCountsOnce) {
  Begin();
  EnemyBattle& enemy = *OnRing(0);
  // No step comes between the hits, so the second strikes an enemy that the first has just felled.
  enemy.HitHandle(nullptr);
  enemy.HitHandle(nullptr);
  StepSeconds(3);
  EXPECT_EQ(Arena().GoldEarn(), Arena().eachFruitReward);
  ExpectOneLivingEnemyOnEachRing();
}

TEST_F(CircleBattleTest, TapsDuringAStrikeQueueOneMore) {
  Begin();
  // The later taps fall within the first strike. One of them is kept and the others are dropped,
  // hence two rewards for four taps.
  for (int tap = 0; tap < 4; ++tap) TapSide(true);
  StepSeconds(3);
  EXPECT_EQ(Arena().GoldEarn(), 2 * Arena().eachFruitReward);
  EXPECT_EQ(Hero().currentState, CHARACTER_STATE::IDLE);
}

TEST_F(CircleBattleTest, NoStrikeMissesAtFullSpeedAndReusedEnemiesStay) {
  constexpr int kKills = 120;
  Begin();
  for (int kill = 0; kill < kKills; ++kill) {
    ASSERT_TRUE(Kill()) << kill;
    // Strikes go through six animations in turn: kill 0 shows Attack1, kill 5 Attack6 and kill 6
    // Attack1 again.
    EXPECT_EQ(Hero().databinding->anim->CurrentState(), "Attack" + std::to_string(kill % 6 + 1));
  }
  // The arena is as full of bodies as it gets.
  Graphics::Current().Screenshot();
  EXPECT_LE(Graphics::Current().Stats().drawCalls, 120);
  EXPECT_LE(Graphics::Current().Stats().triangles, 40'000);
  StepSeconds(16);
  ExpectOneLivingEnemyOnEachRing();
  EXPECT_EQ(Arena().GoldEarn(), kKills * Arena().eachFruitReward);
  EXPECT_EQ(Hero().health->currentHP, 100);
}

TEST_F(CircleBattleTest, RandomTappingBringsNoFault) {
  Begin();
  RandomSource monkey(7);
  for (int tap = 0; tap < 1500; ++tap) {
    // Refilled health keeps wrong taps from ending the fight early. The last 100 taps go without
    // it, so the hero can also die in mid-tapping.
    if (tap < 1400) Hero().health->SetUpHealth(100);
    Tap(Screen::Size() * Vec2{monkey.Float(), monkey.Float()});
    Step(monkey.Int(0, 15));
  }
  StepSeconds(2);
  ExpectOneLivingEnemyOnEachRing();
  EXPECT_GT(Arena().GoldEarn(), 100 * Arena().eachFruitReward);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CircleBattleTest, ARingCanShowItsLineAndKeepToOneHalf) {
  Begin();
  CirclePosition& ring = *Instantiate(LoadTemplate("circle/ring")).Get<CirclePosition>();
  ring.isShowLine = ring.isHalfSide = true;
  ring.SetUpCircle(6, 2, 0);
  const std::vector<Vec3>& line = ring.lineRenderer->positions;
  // Six segments give seven points, as the line repeats its first point to close.
  ASSERT_EQ(line.size(), 7u);
  EXPECT_EQ(line.front(), line.back());
  for (int draw = 0; draw < 20; ++draw) {
    ring.CreateEnemy();
    EXPECT_LT(line[ring.currentCircleEnemy->segmentInCircle].x, 0);
  }
}

TEST_F(CircleBattleTest, TheTestLayoutFillsEveryPlaceAndCanBePlayed) {
  Begin();
  // The arena's own enemies are switched off so that the count below takes in just those that
  // FillEveryPlace puts out.
  for (const Ref<EnemyBattle>& enemy : Scene::FindAll<EnemyBattle>()) enemy->Object().SetActive(false);
  Arena().FillEveryPlace();
  EXPECT_EQ(std::ssize(Scene::FindAll<EnemyBattle>()), Arena().drawCount * Arena().numSegments);
  StepSeconds(1);
  ASSERT_TRUE(Kill());
  StepSeconds(1);
  ExpectOneLivingEnemyOnEachRing();
}

TEST_F(CircleBattleTest, AModelPastTheLastIsTheFirst) {
  // Saved indexes count from 0 and names from 1: index 3 is hero_4, and index 4 runs past the last
  // model back to hero_1.
  for (const auto& [saved, name] : {std::pair{3, "hero_4"}, {4, "hero_1"}}) {
    Restart();
    UserSaveData::Ins()->mainPlayerModelIndex = saved;
    UserSaveData::Ins()->mainPlayerSkinIndex = 11;
    Begin();
    EXPECT_TRUE(Hero().Object().name.starts_with(name)) << Hero().Object().name;
  }
}

TEST_F(CircleBattleTest, TheDummyDropsInReelsAndFalls) {
  Begin();
  EnemyControl& dummy = *Instantiate(LoadTemplate("circle/dummy")).Get<EnemyControl>();
  dummy.EnemyShow();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(dummy.Object().Position().y, 0.4f);
  EXPECT_TRUE(dummy.effectSmoke->IsActive());

  // Directions 1 to 3 choose the hit animation. The fourth strike brings the damage to 4 * 25 =
  // 100, so Dead comes in place of HitLeft.
  for (const auto& [direction, state] :
       {std::pair{1, "HitLeft"}, {2, "HitRight"}, {3, "HitUp"}, {1, "Dead"}}) {
    const AttackInfoConfigData strike{.damage = 25, .hitPos = direction};
    dummy.HitHandle(&strike);
    Step(2);
    EXPECT_EQ(dummy.databinding->animator->CurrentState(), state);
  }
  EXPECT_FALSE(dummy.collideEnemy->IsEnabled());
  EXPECT_EQ(Scene::FindAll<DamageUI>().size(), 4u);
  StepSeconds(3.1);
  EXPECT_TRUE(Scene::FindAll<DamageUI>().empty());
}

TEST_F(CircleBattleTest, ThePracticeHeroCyclesThroughFiveStrikes) {
  Begin();
  const auto hero = Instantiate(LoadTemplate("circle/practice_hero")).Get<MainCharacterControl>();
  for (const int strike : {1, 2, 3, 4, 5, 1}) {
    TapSide(true);
    EXPECT_EQ(hero->databinding->anim->CurrentState(), "Attack" + std::to_string(strike));
    StepSeconds(1.1);
  }
}

}  // namespace
}  // namespace edgewise::test

/*
 * Plays the fruit game from its start button to the reward dialog and back to the duel, with a
 * simulated finger, and checks lives, gold, saved progress and what stays behind. A test that
 * needs its own waves calls SetWaves first, since that restarts the game; Arrive then boots to the
 * start button, and Play also picks what is thrown and starts. SlashAll cuts what is in the air,
 * and WaitForDialog runs on to the end. The combo sums are checked on the configuration alone,
 * with no game running.
 */
#include "minigames/fruit/fruit.h"

#include <gmock/gmock.h>

#include "core/economy/user_currency.h"
#include "core/scenes/scene_loader.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/effects/pool_manager.h"
#include "game/user_save_data.h"
#include "minigames/fruit/darez_fruit_manager.h"
#include "minigames/prizes/prize_ui.h"
#include "screens/rewards/reward_claim.h"
#include "support/game_test.h"

namespace edgewise {
namespace {

using Touch = platform::PointerEvent::Kind;

class FruitGame : public test::GameTest {
 protected:
  static DarezFruitManager& Game() { return *DarezFruitManager::Ins(); }
  static UserSaveData& Save() { return *UserSaveData::Ins(); }
  static double Coins() { return UserCurrency::Ins()->Cash().Value(); }

  void SetWaves(const std::string& waves) {
    options.settingOverrides = {"GameConfig.darezFruitConfig.waveFruits=" + waves};
    Restart();
  }

  /// Level 8, which is worth 320 coins.
  void Arrive() {
    Save().currentLevel = Save().currentLevelEnemy = 8;
    Save().isFreeSpin = false;
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    BootInto();
    ASSERT_TRUE(StepUntil([] { return FindButton("TapToPlay").has_value(); }));
    // Each finished game adds its level, so a test sees both which level ended and whether it
    // ended more than once.
    GameEvent::Ins()->onLevelEnd.Add(GameManager::Ins(),
                                     [this](int level, auto, auto) { ended.push_back(level); });
  }

  void Play(const std::string& thrown = "Apple") {
    Arrive();
    Game().fruitSpawner->poolNameFruit = {thrown};
    ASSERT_TRUE(TapButton("TapToPlay"));
  }

  void Finger(Touch kind, Vec3 world) {
    const Vec2 pixel = Camera::Main()->WorldToScreenPoint(world);
    // Screen points count y from the bottom and pointer events from the top, so a point at the
    // full screen height is sent as 0.
    Send(platform::PointerEvent{kind, {pixel.x, Screen::Height() - pixel.y}});
    Step();
  }

  /// One stroke through everything in the air, once it has begun to fall. The finger lifts without slowing.
  void SlashAll() {
    const auto isFalling = [](const Ref<Fruit>& fruit) { return fruit->rigid->velocity.y < 0; };
    ASSERT_TRUE(StepUntil([&] { return std::ranges::any_of(Scene::FindAll<Fruit>(), isFalling); }));
    const Vec3 edge{-5.5f, 9, 0};
    Finger(Touch::Press, edge);
    // The position is read just before each move, because every Finger call steps the game and the
    // fruits fall on meanwhile.
    for (const Ref<Fruit>& fruit : Scene::FindAll<Fruit>()) Finger(Touch::Move, fruit->Object().Position());
    Finger(Touch::Move, edge);
    Finger(Touch::Release, edge);
  }

  void WaitForDialog() {
    ASSERT_TRUE(StepUntil([] { return IsShowing("MiniGameWin"); }));
  }

  std::vector<int> ended;
};

TEST(FruitCombo, TakesItsOwnRowOrTheNearestBelow) {
  // A combo pays fruits * base * (1 + rate), with the rate of the highest row that is not above
  // the count. At base 16, 3 fruits are below both rows and give 48, 5 take row 4 for 5 * 16 * 1.5
  // = 120, and 9 take row 6 for 9 * 16 * 2 = 288.
  const DarezFruitConfig config{.bonusRate = {{6, 1}, {4, 0.5f}}};
  for (const auto& [fruits, gold] : {std::pair{3, 48}, {4, 96}, {5, 120}, {6, 192}, {9, 288}})
    EXPECT_EQ(config.ComboGold(fruits, 16), gold) << fruits;
}

TEST_F(FruitGame, ThreeFruitsInOneSlashPayTheirComboAndTwoPayEach) {
  // The third wave counts towards the shares: ten fruits divide 320 coins, which makes 32 each.
  SetWaves(R"([{"totalFruit": 3, "timeDelay": 4}, {"totalFruit": 2, "timeDelay": 9}, {"totalFruit": 5}])");
  Play();
  SlashAll();
  // Another touch right after the stroke must not cost it the combo.
  Tap({20, 900});
  EXPECT_TRUE(ShowsText("3COMBOS"));
  // Gold is credited only when the prize has finished rising, so nothing is there yet.
  EXPECT_EQ(Game().goldEarn, 0);
  StepSeconds(2.5);
  EXPECT_EQ(Game().goldEarn, 3 * 32 + 48);

  SlashAll();
  Tap({20, 900});
  StepSeconds(3);
  EXPECT_EQ(Game().goldEarn, 144 + 2 * 32);
  EXPECT_EQ(Game().health, 3);
  EXPECT_EQ(Game().totalFruitEndLife, 5);
}

TEST_F(FruitGame, ThreeMissesEndTheGameOnce) {
  // The first fruit costs one life and the second wave drops five with two lives left. Health must
  // stop at 0, and amountFruit still holds the one fruit of the third wave.
  SetWaves(R"([{"totalFruit": 1, "timeDelay": 4}, {"totalFruit": 5, "timeDelay": 9}, {"totalFruit": 1}])");
  Play();
  // A start while the game runs or after it has ended changes nothing.
  Game().StartGame();
  // Just short of the 4 seconds after which the second wave comes, so one fruit has been missed.
  StepSeconds(3.9);
  EXPECT_EQ(Game().health, 2);
  EXPECT_TRUE(Game().healthUI[1]->IsRunning());
  EXPECT_FALSE(Game().healthUI[2]->IsRunning());

  WaitForDialog();
  Game().StartGame();
  // Leaves time for a second ending, which would add another 8 to the list.
  StepSeconds(10);
  EXPECT_EQ(Game().health, 0);
  EXPECT_EQ(Game().amountFruit, 1);
  EXPECT_EQ(ended, std::vector{8});
  EXPECT_EQ(Save().currentLevel, 9);
  EXPECT_EQ(Save().currentLevelEnemy, 9);
  EXPECT_EQ(Save().currentMiniGamePlayed, 1);
}

TEST_F(FruitGame, ABombCostsALifeOnlyWhenCutAndNeverHoldsUpTheEnd) {
  // The first bomb is cut and costs a life. The second falls uncut, costs nothing and still lets
  // the game end.
  SetWaves(R"([{"totalFruit": 1, "timeDelay": 3}, {"totalFruit": 1}])");
  Play("Bomb");
  SlashAll();
  WaitForDialog();
  EXPECT_EQ(Game().health, 2);
  EXPECT_EQ(Game().goldEarn, 0);
  // Nothing won: no advertisement is offered for five times nothing, and the way on comes with the dialog.
  StepSeconds(0.5);
  EXPECT_FALSE(FindButton("GetX5Ad"));
  ASSERT_TRUE(FindButton("NoThanks"));
  EXPECT_EQ(Scene::Find<RewardClaim>()->btnNoThanks->Object().GetInChildren<Text>()->GetText(), "Continue");
}

TEST_F(FruitGame, TheLastSlashReachesTheDialogWhichPaysOnceAndAtOnce) {
  SetWaves(R"([{"totalFruit": 1, "timeDelay": 4}, {"totalFruit": 1}])");
  Play();
  const double before = Coins();
  SlashAll();
  Tap({20, 900});
  StepSeconds(2.5);
  SlashAll();
  WaitForDialog();
  // Two fruits share 320 coins, 160 each. The saved sum stands at 160 here, yet the claim below
  // pays five times the full 320.
  EXPECT_EQ(Save().lastUnreceiveCoin, 160);
  EXPECT_FALSE(FindButton("NoThanks"));

  ASSERT_TRUE(TapButton("GetX5Ad"));
  ASSERT_TRUE(StepUntil([&] { return Coins() != before; }));
  // A second claim straight after the first, then a kill with no step between. The balance after
  // the restart shows that the reward was paid once and was already saved.
  Scene::Find<RewardClaim>()->GetReward();
  KillAndRestart();
  BootInto();
  EXPECT_EQ(Coins(), before + 5 * 320);
  EXPECT_TRUE(Save().isShowedFirstTutMinigame);
}

TEST_F(FruitGame, APrizeRunAgainInMidRiseCreditsItsEarlierCoinsFirst) {
  Arrive();
  PrizeUI& prize = *PoolManager::GetPool("PrizeUI").GetObjectInstance().Get<PrizeUI>();
  std::vector<int> credited;
  prize.Run(Vec3(0), 16, [&] { credited.push_back(16); });
  StepSeconds(0.5);
  prize.Run(Vec3(0), 48, [&] { credited.push_back(48); });
  // Checked before any step: the second Run itself has to credit the 16 that were still rising, or
  // they would be lost.
  EXPECT_EQ(credited, std::vector{16});
  StepSeconds(1);
  EXPECT_EQ(credited, (std::vector{16, 48}));
}

TEST_F(FruitGame, APrizeWonAtTheEdgeOfTheScreenShowsWhole) {
  Arrive();
  const Camera& camera = *Camera::Main();
  const float depth = glm::distance(camera.Object().Position(), Vec3(0));
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}, Vec2{1, 0}}) {
    SCOPED_TRACE(testing::Message() << corner.x << ", " << corner.y);
    PrizeUI& prize = *PoolManager::GetPool("PrizeComboUI").GetObjectInstance().Get<PrizeUI>();
    // A label centred on a corner would be three quarters off the screen, so it has to be moved
    // inwards by half its size.
    prize.RunWithInfo(camera.ViewportToWorldPoint(Vec3(corner, depth)), "5COMBOS", 160, [] {});
    const Vec2 middle(prize.Object().Position());
    const Vec2 half = prize.rectTrans->Size() * Vec2(prize.Object().WorldScale()) / 2.f;
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(middle - half, Vec2(0))));
    EXPECT_TRUE(glm::all(glm::lessThanEqual(middle + half, Vec2(Screen::Size()))));
  }
}

TEST_F(FruitGame, TheFirstGameTakesItsTitleAndItsTutorialAwayWhenItStarts) {
  Arrive();
  StepSeconds(1);
  EXPECT_TRUE(ShowsText("Swipe to slice!"));
  ASSERT_TRUE(TapButton("TapToPlay"));
  Step();
  for (const char* text : {"Swipe to slice!", "FRUIT FEAST", "TAP TO PLAY"})
    EXPECT_FALSE(ShowsText(text)) << text;
}

TEST_F(FruitGame, TheSteadyThrowerEndsTheGameWhenItsFruitIsUsedUp) {
  SetWaves(R"([{"totalFruit": 2}])");
  Arrive();
  // Starts the spawner directly instead of tapping. Two missed fruits leave one of the three
  // lives, so the end can only come from the fruit running out.
  Game().fruitSpawner->StartGame(0.2f);
  WaitForDialog();
  EXPECT_EQ(Game().amountFruit, 0);
  EXPECT_EQ(ended, std::vector{8});
}

TEST_F(FruitGame, WavesThatCannotBePlayedAreRefused) {
  // The reason for the last case names the wave by its index from 0, so [1] is the second.
  for (const auto& [waves, reason] :
       {std::pair{"[]", "at least one wave"},
        {R"([{"totalFruit": 0}])", "at least one fruit"},
        {R"([{"totalFruit": 2}, {"totalFruit": 6}])", "[1]: the spawn lines serve at most 5"}}) {
    SetWaves(waves);
    Boot("DarezFruit");
    ASSERT_TRUE(StepUntil([&] { return engine->Failure().has_value(); }, 5)) << waves;
    EXPECT_THAT(*engine->Failure(), testing::HasSubstr(reason));
    TakeFault();
  }
}

TEST_F(FruitGame, TenReturnsLeaveNothingBehind) {
  SetWaves(R"([{"totalFruit": 3}])");
  Arrive();
  GameEvent& hub = *GameEvent::Ins();
  const auto census = [&] {
    return std::vector<int>{Scene::Current().ObjectCount(),
                            hub.onLevelEnd.Count(),
                            hub.onWin.Count(),
                            hub.onHaptic.Count(),
                            hub.onShowRewardAds.Count(),
                            hub.onFocusMe.Count(),
                            DuelRequests::Current().onReturnBattleScene.Count()};
  };
  std::vector<int> first;
  for (int visit = 0; visit < 10; ++visit) {
    EXPECT_EQ(Game().tutorialObj->IsActive(), visit == 0);
    Game().fruitSpawner->poolNameFruit = {"Orange"};
    ASSERT_TRUE(TapButton("TapToPlay"));
    SlashAll();
    const auto isBack = [] { return GameManager::Ins()->powerBar->IsWaitingForTap(); };
    ASSERT_TRUE(StepUntil(
        [&] {
          if (const auto button = FindButton("NoThanks")) Tap(*button);
          return isBack();
        },
        60));
    ASSERT_EQ(Save().currentLevel, 9);
    EXPECT_EQ(ended.size(), visit + 1);

    // The game has moved on to level 9; going back to 8 makes the next visit the same as this one.
    Save().currentLevel = Save().currentLevelEnemy = 8;
    GameManager::Ins()->OnSetUpNewLevel(true);
    ASSERT_TRUE(StepUntil([] { return FindButton("TapToPlay").has_value(); }));
    // The baseline is taken after one full round, so that what the first visit sets up once and
    // keeps does not count as left behind.
    if (visit == 0) first = census();
    EXPECT_EQ(census(), first) << visit;
  }
  EXPECT_EQ(Scene::FindAll<GameManager>().size(), 1);
  EXPECT_EQ(Scene::FindAll<GameEvent>().size(), 1);
  EXPECT_EQ(Scene::FindAll<SceneLoader>().size(), 1);
  EXPECT_EQ(Scene::FindAll<ViewManager>().size(), 1);
  EXPECT_EQ(Scene::FindAll<DialogManager>().size(), 1);
}

}  // namespace
}  // namespace edgewise

/*
 * Sends reward icons from a shared pool to a canvas and to scene objects, and checks how many
 * land. Each flight bundles its animations with an arrival callback, and the tests count those
 * callbacks after stepping the game long enough for the icons to arrive. The last test overlaps
 * three coin payouts and reads the displayed number frame by frame.
 */
#include "screen_test.h"
#include "screens/rewards/bundle_reward_movement.h"
#include "screens/rewards/coin_payout.h"
#include "screens/rewards/move_anims.h"
#include "screens/rewards/start_anims.h"

namespace edgewise::test {
namespace {

using RewardFlightTest = ScreenTest;

TEST_F(RewardFlightTest, EveryIconArrivesOnceAndADryPoolOnlyShowsFewer) {
  BundleRewardMovement& pool = *BundleRewardMovement::Ins();
  const auto coin = LoadAsset<Texture>("icons/coin");
  SceneObject& screen = Instantiate(LoadTemplate("kit/popup"));
  Canvas& canvas = *screen.Get<Canvas>();
  int arrivals = 0;
  RewardFlight flight{
      0.5f, 0.5f, 0.2f, std::make_shared<BounceAnim>(), std::make_shared<MoveSplineAndFade>(), {}, [&] {
        ++arrivals;
      }};
  pool.DoUIAnimRewardMovement(coin, Vec2(0), canvas, 60, canvas.GetRect(), flight);

  SceneObject& target = Scene::Create("Target");
  flight.startAnim = std::make_shared<RandomScaleUpAnim>(2);
  flight.moveAnim = std::make_shared<MoveLinearAndFade>();
  flight.endAnim = std::make_shared<ZoomBounceAnim>();
  pool.DoAnimRewardMovement(coin, Vec3(1), 60, target, flight);
  StepSeconds(3);
  // The two calls ask for 60 icons each, 120 in all, but the pool holds 100, so 20 never fly and
  // report nothing.
  EXPECT_EQ(arrivals, 100);
  EXPECT_EQ(target.LocalScale(), Vec3(1));

  screen.Destroy();
  Step();
  // Asking for 1000 returns only what is ready, so 100 means that the icons outlived the screen
  // they flew on.
  EXPECT_EQ(pool.GetReadyAmoutObjectCount(1000), 100);
}

TEST_F(RewardFlightTest, ATemplatesCopiesFlyOnlyWhileItIsPreloaded) {
  content.Write("templates/gem.json", R"({"SpriteRenderer": {"sprite": "icons/coin"}})");
  SceneObject& gem = LoadTemplate("gem");
  SceneObject& target = Scene::Create("Target");
  int arrivals = 0;
  const RewardFlight flight{
      0.5f, 0.5f, 0.2f, std::make_shared<BounceAnim>(), std::make_shared<MoveSplineAndFade>(), {}, [&] {
        ++arrivals;
      }};
  const auto fly = [&] {
    BundleRewardMovement::Ins()->DoAnimRewardMovement(gem, Vec3(1), 4, target, flight);
    StepSeconds(3);
    // Resets the count, so that each flight is judged alone.
    return std::exchange(arrivals, 0);
  };
  EXPECT_EQ(fly(), 0);
  BundleRewardMovement::PreloadObject(gem, 5);
  EXPECT_EQ(fly(), 4);
  // Five copies could not serve two flights of four unless the first four had gone back.
  EXPECT_EQ(fly(), 4);
  BundleRewardMovement::UnloadObjects(gem);
  EXPECT_EQ(fly(), 0);
}

TEST_F(RewardFlightTest, OverlappingPayoutsCountUpSteadilyToTheBalance) {
  SetCoins(5);
  SceneObject& screen = Instantiate(LoadTemplate("kit/screen"));
  CoinPayout& payout = *Instantiate(LoadTemplate("kit/coin_payout"), screen).Get<CoinPayout>();
  int shown = 5, counted = 0;
  for (int frame = 0; frame < 180; ++frame) {
    if (frame == 0 || frame == 20 || frame == 70) payout.Pay(100, [&] { ++counted; });
    Step();
    const int now = std::stoi(payout.uiCurrency->valueText->GetText());
    // Stores the new number while comparing it with the previous frame's, so a step backwards
    // fails at its own frame.
    ASSERT_GE(now, std::exchange(shown, now)) << "frame " << frame;
  }
  // The starting 5 plus three payouts of 100.
  EXPECT_EQ(shown, 305);
  EXPECT_EQ(counted, 3);
}

}  // namespace
}  // namespace edgewise::test

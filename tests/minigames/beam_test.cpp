/*
 * Plays the beam minigame through touches, from charging the shot to the result screen and back to
 * the duel, and checks the coins along the way. Shoot holds a finger down until the ring has the
 * wanted size and then lets go, and AwaitResult waits for the flight and the burning to finish.
 * The accessors look their objects up on each call, so they stay valid after a restart.
 */
#include "core/economy/user_currency.h"
#include "engine/base/time.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "minigames/beam/asteroid_field.h"
#include "minigames/beam/beam_rules.h"
#include "minigames/beam/mini_game_manager.h"
#include "minigames/beam/mini_game_view.h"
#include "minigames/beam/planets.h"
#include "screens/rewards/figures.h"
#include "support/game_test.h"

namespace edgewise::test {
namespace {

// Burning for 2.5 seconds earns 600 coins, so power for 1.25 seconds earns 300. Each payment stays
// at 24 coins, which makes 25 payments for a full burn. Spent or negative power earns nothing.
TEST(BeamRules, ABurnPaysTheShareOfItsLength) {
  const struct {
    float powerLeft, seconds;
    std::int64_t coins, coinsPerPayment;
  } cases[] = {{9, 2.5f, 600, 24}, {1.25f, 1.25f, 300, 24}, {0, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const auto& c : cases) {
    const beam_rules::Burn burn = beam_rules::PlanBurn(2.5f, c.powerLeft, 600);
    EXPECT_EQ(std::tie(burn.seconds, burn.coins, burn.coinsPerPayment),
              std::tie(c.seconds, c.coins, c.coinsPerPayment));
  }
  // A planet with no burning time must not lead to a division by zero.
  EXPECT_EQ(beam_rules::PlanBurn(0, 5, 600).coins, 0);
}

class BeamTest : public GameTest {
 protected:
  using Kind = platform::PointerEvent::Kind;
  static constexpr Vec2 kMiddle{270, 480};

  static NovaProjectile& Beam() { return *MiniGameManager::Ins()->noveProjectile; }
  static MiniGameView& Hud() { return *ViewManager::Ins()->FindView<MiniGameView>("MiniGame"); }
  static std::int64_t Counted() { return std::stoll(Hud().txtTotalReward->GetText()); }
  static std::int64_t Coins() { return static_cast<std::int64_t>(UserCurrency::Ins()->Cash().Value()); }
  static std::size_t PlanetsLeft() { return Scene::FindAll<PlanetCollisionTrigger>().size(); }

  // Steps after each event, so that a press and the move after it arrive in separate frames.
  void Finger(Kind kind, Vec2 position = kMiddle) {
    Send(platform::PointerEvent{kind, position});
    Step();
  }

  /// Holds until the ring has a size between the two, and lets go.
  void Shoot(float smallest, float largest) {
    Finger(Kind::Press);
    ASSERT_TRUE(StepUntil([&] {
      const float size = Hud().innerControl->LocalScale().x;
      // The size counts only while the ring is shown; before that it may have any value.
      return Hud().innerControl->IsActive() && size >= smallest && size <= largest;
    }));
    Finger(Kind::Release);
  }
  // The ring is nearly closed in this range, which the game rewards as a perfect shot.
  void ShootPerfectly() { Shoot(0.01f, 0.07f); }
  void AwaitResult() {
    ASSERT_TRUE(StepUntil([] { return IsShowing("Result"); }, 60));
    EXPECT_EQ(Time::Scale(), 1);
  }
};

TEST_F(BeamTest, AChargedBeamBurnsAPlanetAndTheResultPaysWhatWasCounted) {
  BootInto("BeamScene");
  const std::int64_t coinsBefore = Coins();
  ShootPerfectly();
  EXPECT_TRUE(Hud().imgPerfect->Object().IsActive());

  ASSERT_TRUE(StepUntil([] { return Beam().isHitPlanet; }));
  // Asteroids pay during the flight, so their share is taken out before the planet's reward is
  // compared.
  const std::int64_t fromAsteroids = Counted();
  EXPECT_GT(fromAsteroids, 0);
  StepSeconds(0.5);
  EXPECT_GT(std::ranges::count_if(Hud().txtReward,
                                  [](const auto& text) { return text->Object().Parent()->IsActiveSelf(); }),
            1)
      << "each payment floats up beside those before it";
  const Vec3 atPlanet = Beam().Object().Position();
  AwaitResult();
  EXPECT_EQ(Beam().Object().Position(), atPlanet) << "the first level's planet holds";
  // No planet broke; the test at a later level breaks two and finds four left.
  EXPECT_EQ(PlanetsLeft(), 6u);
  const std::int64_t counted = Counted();
  EXPECT_EQ(counted - fromAsteroids, GameConfig::Ins().GetReward(0, 1));
  ASSERT_TRUE(StepUntil([&] { return FindButton("NoThanks") && ShowsText(Figure(counted)); }));

  ASSERT_TRUE(TapButton("NoThanks"));
  ASSERT_TRUE(StepUntil([] { return IsShowing("InGame") && FindButton("TapToFight"); }, 60));
  EXPECT_EQ(Coins(), coinsBefore + counted);
  EXPECT_EQ(UserSaveData::Ins()->currentLevel, 2);
  EXPECT_EQ(UserSaveData::Ins()->currentMiniGamePlayed, 1);
  EXPECT_FALSE(MiniGameManager::Ins()->Object().IsActive());
  EXPECT_FALSE(Scene::Find<AsteriodCollisionTrigger>());
  EXPECT_FALSE(IsShowing("MiniGame"));
  EXPECT_EQ(Camera::Main(), GameManager::Ins()->mainCamera);
}

TEST_F(BeamTest, AtALaterLevelItBreaksThroughToTheLastPlanetHoweverItIsSteered) {
  // Six games played make this the seventh, worth 7 * 200 = 1400 coins: two planets that break for
  // 600 each and a last one for 200.
  UserSaveData::Ins()->currentMiniGamePlayed = 6;
  BootInto("BeamScene");
  ShootPerfectly();
  ASSERT_TRUE(StepUntil([] { return Beam().isFlying; }));
  Finger(Kind::Press, {0, 950});
  // A drag across the whole screen asks for more than the limit allows, so the stray must end up
  // at the limit. Screen coordinates grow downwards, hence a drag to 0 steers up.
  Finger(Kind::Move, {540, 0});
  const Vec3 stray = Beam().innerCollider->Object().Position() - Beam().Object().Position();
  EXPECT_NEAR(glm::length(stray), Beam().steerLimit, 0.01f);
  EXPECT_TRUE(stray.y > 0 && stray.z < 0) << "up, and to the camera's right";

  AwaitResult();
  EXPECT_EQ(PlanetsLeft(), 4u);
  // A lower bound, because the asteroids add to the planets' 1400.
  EXPECT_GE(Counted(), 600 + 600 + 200);
  EXPECT_EQ(Counted(), UserSaveData::Ins()->lastUnreceiveCoin);
  EXPECT_NEAR(Hud().slider->Value(), 1, 0.05f);
}

// A screen twice as sharp takes twice the pixels for the same drag.
TEST_F(BeamTest, ADragSteersAsFarOnAnyScreenForTheSameShareOfIt) {
  std::vector<Vec3> strays;
  for (const glm::ivec2 size : {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}}) {
    deviceOptions.size = size;
    Restart();
    BootInto("BeamScene");
    ShootPerfectly();
    ASSERT_TRUE(StepUntil([] { return Beam().isFlying; }));
    const Vec2 screen(size);
    Finger(Kind::Press, screen * 0.5f);
    // The drag covers a tenth of the width and a twentieth of the height: 54 by 48 pixels on the
    // first screen and 108 by 96 on the second.
    Finger(Kind::Move, screen * Vec2(0.6f, 0.45f));
    strays.push_back(Beam().innerCollider->Object().Position() - Beam().Object().Position());
    Finger(Kind::Release);
  }
  EXPECT_GT(glm::length(strays[0]), 0.5f);
  // At the limit both strays would be equal whatever the scaling, so the comparison below needs
  // them short of it.
  EXPECT_LT(glm::length(strays[0]), Beam().steerLimit - 1) << "short of the limit";
  EXPECT_LT(glm::distance(strays[0], strays[1]), 0.01f);
}

TEST_F(BeamTest, AShotAtTheRingsFullSizeEndsAtThePlanetLine) {
  BootInto("BeamScene");
  // Lets go only in a frame where the ring has its full size exactly, which makes the weakest
  // shot.
  Shoot(1, 1);
  EXPECT_FALSE(Hud().imgPerfect->Object().IsActive());
  AwaitResult();
  EXPECT_LT(Beam().Object().Position().y, 130);
}

TEST_F(BeamTest, TheChestRoomOnTheWayOutNeedsNoDuel) {
  // Enough keys to bring up the chest room after the result; all of them must be spent by the end.
  UserSaveData::Ins()->keysGacha = 3;
  BootInto("BeamScene");
  Tap(kMiddle);
  AwaitResult();
  const auto tapOnward = [&] {
    // Presses the first of these buttons that is on screen, so the same step works on each screen
    // along the way.
    for (const char* name : {"NoThanks", "Collect", "Chest"}) {
      if (const auto button = FindButton(name)) return Tap(*button);
    }
  };
  ASSERT_TRUE(StepUntil([&] { return tapOnward(), IsShowing("InGame"); }, 90));
  EXPECT_EQ(UserSaveData::Ins()->keysGacha, 0);
}

TEST_F(BeamTest, AMereTapFiresAndNoUncollectedCoinsAreLost) {
  // Coins left over from an earlier session that were never paid out.
  UserSaveData::Ins()->lastUnreceiveCoin = 70;
  const std::int64_t coinsBefore = Coins();
  BootInto("BeamScene");
  Tap(kMiddle);
  AwaitResult();
  const std::int64_t counted = Counted();

  // The game is closed at the result without collecting. The next start has to pay the older coins
  // together with the new ones, and the level must still have advanced.
  Restart();
  BootInto();
  EXPECT_EQ(Coins(), coinsBefore + 70 + counted);
  EXPECT_EQ(UserSaveData::Ins()->currentLevel, 2);
}

}  // namespace
}  // namespace edgewise::test

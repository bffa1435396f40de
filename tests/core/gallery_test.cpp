/*
 * Plays through the Gallery scene by tapping its buttons, and checks the gems, the saved state,
 * the texts and in places the pixels that follow. Each test begins with the scene freshly booted
 * by SetUp, and its steps build on one another, so their order matters. Spin turns the wheel to
 * its end and returns the net change in gems, which the tests compare with PrizeShown, read from
 * the slot by the pointer. Crash and Restart rebuild the game in the middle of a test, so objects
 * must be looked up again afterwards.
 */
#include <fmt/format.h>

#include "core/achievements/user_achievement.h"
#include "core/economy/user_currency.h"
#include "core/economy/user_inventory.h"
#include "core/haptics/haptic_manager.h"
#include "core/lists/ui_selectable_shop.h"
#include "core/records/basic_user_data.h"
#include "core/wheel/ui_spin_controller.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/config/game_config.h"
#include "game/duel/power_bar.h"
#include "game/effects/hit_fx_manager.h"
#include "game/effects/key_gacha_pool.h"
#include "game/effects/pool_manager.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "screens/hud/combo_text_fx.h"
#include "support/game_test.h"

namespace edgewise {
namespace {

// Ids that must match the content: the first is looked up in the inventory, the other two among
// the achievements.
constexpr int kJadeViper = 202, kFirstCuts = 11, kMoreCuts = 12;

class Gallery : public test::GameTest {
 protected:
  void SetUp() override { BootInto("Gallery"); }

  // A failed assertion leaves only this helper, so the remaining buttons are skipped but the
  // calling test goes on.
  void TapAll(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) ASSERT_TRUE(TapButton(button, 1)) << button;
  }

  /// Starts again on what the store holds now, as after a crash: nothing is saved on the way out.
  void Crash() {
    // The copy is taken before Quit and put back after the device is gone, so whatever quitting
    // writes is overwritten.
    const test::TempFolder snapshot;
    std::filesystem::copy(data.Path(), snapshot.Path(), std::filesystem::copy_options::recursive);
    Quit();
    const std::int64_t now = Clock().UtcTicks();
    device.reset();
    std::filesystem::remove_all(data.Path());
    std::filesystem::copy(snapshot.Path(), data.Path(), std::filesystem::copy_options::recursive);
    Restart();
    // The restarted game may have another time on its clock. The difference in ticks, turned into
    // seconds, sets it back to the moment of the crash, so that running timers neither jump nor
    // start over.
    Clock().ShiftWallClock(static_cast<double>(now - Clock().UtcTicks()) / platform::kTicksPerSecond);
    BootInto("Gallery");
  }

  static double Gems() { return UserCurrency::Ins()->Get("Gems")->Value(); }
  // Looked up at each call, because a scene load, restart or crash replaces the wheel; a reference
  // kept across one would dangle.
  static UISpinController& Wheel() { return *Scene::Find<UISpinController>(); }

  /// The amount written on the slot that lies nearest to the pointer on the screen.
  static double PrizeShown(const UISpinController& wheel) {
    const Vec3 pointer = wheel.cursor->GetRect().WorldCenter();
    const auto distance = [&](const auto& slot) {
      return glm::distance(slot->amountText->GetRect().WorldCenter(), pointer);
    };
    // Picks the slot by where it is on the screen and not by the controller's own choice, so a
    // wheel that stops at the wrong angle is noticed.
    std::string amount = std::ranges::min(wheel.SpinItems(), {}, distance)->amountText->GetText();
    // The number parser stops at a comma and would read 1,200 as 1.
    std::erase(amount, ',');
    return std::stod(amount);
  }

  /// What a spin by that button changes the gems by.
  double Spin(std::string_view button) {
    // Measured before the tap, so the price of the spin is part of the result: a prize of 200 for
    // 50 gems gives 150.
    const double before = Gems();
    TapAll({button});
    EXPECT_TRUE(Wheel().spining);
    EXPECT_TRUE(StepUntil([] { return !Wheel().spining; }));
    return Gems() - before;
  }
};

TEST_F(Gallery, APurchaseAndAClaimSurviveACrashAndLeaveTheCoinsAlone) {
  EXPECT_FALSE(FindButton("Inferno/Buy")) << "it costs more than the player has";
  TapAll({"Jade Viper/Buy"});
  EXPECT_EQ(Gems(), 240);
  EXPECT_TRUE(ShowsText("Owned"));
  // The same button now selects the item instead of buying it again, so the gems stay as they are.
  TapAll({"Jade Viper/Buy"});
  EXPECT_EQ(Gems(), 240);
  EXPECT_TRUE(ShowsText("Selected"));
  // Nothing was saved by quitting, so the item can only be there if the purchase itself wrote it.
  Crash();
  EXPECT_EQ(UserInventory::Ins()->Find(kJadeViper)->amount, 1);
  EXPECT_EQ(Scene::Find<UISelectableShop>()->Object().Child(0).name, "Jade Viper");

  TapAll({"Labels/Goals", "CutLeft", "CutLeft"});
  EXPECT_TRUE(ShowsText("2/3"));
  // Two cuts of three: nothing can be claimed yet, the shop's buttons are hidden with their tab,
  // and the next goal does not show before this one is claimed.
  EXPECT_FALSE(FindButton("Claim") || FindButton("Buy") || ShowsText("Cut left 10 more times"));
  TapAll({"CutLeft", "Claim"});
  EXPECT_TRUE(ShowsText("Cut left 10 more times"));
  EXPECT_FALSE(ShowsText("Cut left 3 times"));
  TapAll({"Labels/Collection", "Claim"});
  // The two claims together added 90 to the 240 that were left.
  EXPECT_EQ(Gems(), 330);

  Crash();
  EXPECT_EQ(Gems(), 330);
  EXPECT_TRUE(UserAchievement::Ins()->FindById(kFirstCuts)->Claimed());
  EXPECT_TRUE(UserAchievement::Ins()->FindById(kMoreCuts)->Active());
  // Opens the other page first, so the collection is shown anew from the restored state.
  TapAll({"Labels/Goals", "Labels/Collection"});
  EXPECT_TRUE(ShowsText("Claimed"));
  EXPECT_FALSE(FindButton("Claim"));
  EXPECT_TRUE(ShowsText("330/500"));
  TapAll({"Labels/More"});
  EXPECT_TRUE(ShowsText("Jade Viper"));
  // Only gems were spent and earned, so the coins must not have moved.
  EXPECT_EQ(UserCurrency::Ins()->Cash().Value(), 0);
}

TEST_F(Gallery, AnItemKeptOutOfTheShopIsNotOffered) {
  // The override reaches into the list by position and hides Wanderer. Novice must still be there,
  // which shows that the shop itself was filled.
  options.settingOverrides.push_back("ItemSetting.items.1.showInShop=false");
  Restart();
  BootInto("Gallery");
  EXPECT_TRUE(ShowsText("Novice"));
  EXPECT_FALSE(ShowsText("Wanderer"));
}

TEST_F(Gallery, JustEnoughGemsBuy) {
  // Brings the balance to exactly 100 whatever it was; the amount added may be negative. This is
  // the edge case where the price equals the balance.
  UserCurrency::Ins()->Get("Gems")->AddValue(100 - Gems(), true);
  TapAll({"Wild Tiger/Buy"});
  EXPECT_EQ(Gems(), 0);
}

TEST_F(Gallery, TheWheelPaysWhatThePointerShowsAndThreefoldWhilePremium) {
  // One spin at 50 and three at 120 cost 410, so the test cannot run out of gems even if the
  // prizes are small.
  UserCurrency::Ins()->Get("Gems")->AddValue(1000, true);
  TapAll({"Labels/Wheels"});
  const double plain = Spin("/Spin");
  // The first spin pays the plain prize and then switches the slots to threefold amounts. If the
  // slot now shows 300, the player got 100, and 50 after the price.
  EXPECT_EQ(plain, PrizeShown(Wheel()) / 3 - 50) << "the slots show the premium prizes by now";
  for (int spin = 0; spin < 3; ++spin) {
    const double premium = Spin("/Spin");
    EXPECT_EQ(premium, PrizeShown(Wheel()) - 120);
  }
  EXPECT_TRUE(ShowsText("1,200"));
  // Long enough for the premium time to run out, after which the slots return to plain prizes.
  StepSeconds(30);
  EXPECT_TRUE(ShowsText("Spin to start"));
  EXPECT_FALSE(ShowsText("1,200"));

  // One gem short of the price of 50, so the button can no longer be tapped.
  UserCurrency::Ins()->Get("Gems")->AddValue(49 - Gems(), true);
  EXPECT_FALSE(FindButton("/Spin"));
}

TEST_F(Gallery, TheFreeWheelCoolsDownAndItsCursorStopsOnThePrizeFromAnyAngle) {
  TapAll({"Labels/Wheels", "Labels/Free"});
  const double free = Spin("/Spin");
  // Nothing is deducted here, so the change is the prize itself.
  EXPECT_EQ(free, PrizeShown(Wheel()));
  // Kept as a number, since the crash replaces the timer it comes from.
  const std::int64_t endOfCoolDown = Wheel().FreeTimer()->EndTime;

  Crash();
  TapAll({"Labels/Wheels", "Labels/Free"});
  EXPECT_FALSE(FindButton("/Spin"));
  // Each spin starts from where the last one stopped, which tries several starting angles. Spins
  // for an advertisement must leave the cool-down's end untouched.
  for (int spin = 0; spin < 5; ++spin) {
    const double paid = Spin("SpinAd");
    EXPECT_EQ(paid, PrizeShown(Wheel()));
  }
  EXPECT_EQ(Wheel().FreeTimer()->EndTime, endOfCoolDown);
  Clock().ShiftWallClock(300);
  EXPECT_TRUE(TapButton("/Spin", 1));
}

TEST_F(Gallery, AnInterruptedSpinPaysOnce) {
  // A map runs these in alphabetical order: the crash first, then the scene, the tab and quitting.
  // Each round begins with the state left by the one before.
  const std::map<std::string, Action> interruptions{
      {"another tab", [&] { TapAll({"Labels/Shop"}); }},
      {"another scene", [&] { Scene::Current().Load("Gallery"); }},
      {"quitting", [&] { Restart(), BootInto("Gallery"); }},
      {"a crash", [&] { Crash(), TapAll({"Labels/Wheels"}), Crash(), TapAll({"Labels/Wheels"}); }}};
  for (const auto& [name, interrupt] : interruptions) {
    // Lets the premium time from the round before run out, as the expected amount below is the
    // plain prize.
    Clock().ShiftWallClock(60);
    TapAll({"Labels/Wheels", "/Spin"});
    StepSeconds(1);
    // Read while the wheel turns: the price has already been taken and the winning slot is already
    // chosen, but the prize is still to come.
    const double expected = Gems() + Wheel().SelectedItem->Config()->reward.amount;
    interrupt();
    EXPECT_EQ(Gems(), expected) << name;
    // By now an undisturbed spin would have ended, so a second payment would show.
    StepSeconds(6);
    EXPECT_EQ(Gems(), expected) << name;
  }
}

TEST_F(Gallery, AClickOnTheOpenTabLeavesTheWheelTurning) {
  TapAll({"Labels/Wheels", "/Spin"});
  StepSeconds(1);
  // Taken after the price was paid, so any change from here on would be the prize arriving early.
  const double unpaid = Gems();
  TapAll({"Labels/Wheels", "Labels/Priced"});
  Step();
  EXPECT_TRUE(Wheel().spining);
  EXPECT_EQ(Gems(), unpaid) << "the wheel jumped to its prize";
}

TEST_F(Gallery, ASpinPaysFirstThenQuietsTellsCheersAndStartsTheCoolDownLast) {
  TapAll({"Labels/Wheels", "Labels/Free"});
  UISpinController& wheel = Wheel();
  // The slot with the largest prize is forced, so that the sound for a big win is due as well.
  const auto biggest = std::ranges::max(
      wheel.SpinItems(), {}, [](const Ref<UISpinItem>& slot) { return slot->Config()->reward.amount; });
  // The free wheel takes no price, so the balance goes up by the whole prize.
  const double paid = Gems() + biggest->Config()->reward.amount;
  std::vector<std::string> steps;
  // Writes down the whole state at each moment as text, so a single comparison below checks both
  // the order of the events and what was true at each.
  const auto note = [&](const char* step) {
    const bool isCooling = wheel.FreeTimer()->Started && !wheel.FreeTimer()->Finished();
    steps.push_back(fmt::format("{} paid={} turning={} cheering={} cooling={}", step, Gems() == paid,
                                wheel.spinSfx->IsPlaying(), wheel.bigWinSfx->IsPlaying(), isCooling));
  };
  wheel.onEnded.Add(&wheel, [&](UISpinItem&) { note("ended"); });
  wheel.onStop.Add(&wheel, [&] { note("stop"); });
  wheel.Spin(biggest);
  ASSERT_TRUE(StepUntil([&] { return !wheel.spining; }));
  note("after");
  // By the first event the prize is paid and the wheel is silent. The cheer and the cool-down
  // begin only after the listeners of the second event have run.
  EXPECT_EQ(steps, (std::vector<std::string>{"ended paid=true turning=false cheering=false cooling=false",
                                             "stop paid=true turning=false cheering=false cooling=false",
                                             "after paid=true turning=false cheering=true cooling=true"}));
}

TEST_F(Gallery, AnAdvertisementThatNeverRewardsDoesNotBlockTheWheelForGood) {
  TapAll({"Labels/Wheels", "Labels/Free"});
  // Uses up the free spin, so that the wheel offers one for an advertisement.
  Spin("/Spin");
  // Replaces the handler by one that drops the action it is given, so the reward is never
  // reported.
  Wheel().onRequestAd.Assign(&Wheel(), [](const Action&) {});
  const double before = Gems();
  // Leaving the page and coming back must bring the button back, without a prize.
  TapAll({"SpinAd", "Labels/Priced", "Labels/Free"});
  EXPECT_TRUE(FindButton("SpinAd"));
  EXPECT_EQ(Gems(), before);
}

TEST_F(Gallery, TheTogglesShowAndChangeTheirSettings) {
  // Set before the page opens, so exactly one switch starts as off. Each is then flipped once:
  // music goes on, sound and vibration go off, which leaves two.
  BasicUserData::Ins()->musicOn = false;
  TapAll({"Labels/More"});
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "Off"), 1);
  TapAll({"Music/Switch", "Sound/Switch", "Vibration/Switch"});
  EXPECT_TRUE(BasicUserData::Ins()->musicOn);
  EXPECT_FALSE(BasicUserData::Ins()->soundOn);
  EXPECT_FALSE(HapticManager::Ins()->IsHapticAvailable);
  EXPECT_EQ(std::ranges::count(VisibleTexts(), "Off"), 2);
}

TEST_F(Gallery, TheMelonFollowsTheFingerAndTheNightDarkensTheGround) {
  TapAll({"Labels/Garden"});
  const SceneObject& melon = *Scene::FindObject("Garden/Melon");
  const Vec3 start = melon.Position();
  // Aims half a unit above the melon's origin, then converts the camera's point to the coordinates
  // that pointer events use.
  const Vec2 finger = Input::ToScreen(Camera::Main()->WorldToScreenPoint(start + kUp * 0.5f));
  using enum platform::PointerEvent::Kind;
  // Each event gets a frame of its own, so the press is handled before the finger moves 150 to the
  // right.
  for (const auto& [kind, shift] : {std::pair(Press, 0), {Move, 150}, {Release, 150}}) {
    Send(platform::PointerEvent{kind, finger + Vec2(shift, 0)});
    Step();
  }
  EXPECT_GT(melon.Position().x, start.x + 1);

  // Reads the green of one fixed point on the ground, from a new screenshot at each call.
  const auto lawn = [] {
    const Vec2 pixel = Input::ToScreen(Camera::Main()->WorldToScreenPoint({-1.2f, 0, -6}));
    return Graphics::Current().Screenshot().At(pixel.x, pixel.y).g;
  };
  const float day = lawn();
  TapAll({"Lighting/Switch"});
  EXPECT_LT(lawn(), day * 0.6f);
  TapAll({"Lighting/Switch"});
  EXPECT_NEAR(lawn(), day, 0.1f);
}

TEST_F(Gallery, AFreeSpinThatACrashCutShortStillStartsItsCoolDown) {
  TapAll({"Labels/Wheels", "Labels/Free", "/Spin"});
  // Worked out before the crash, while the wheel still turns. Afterwards the prize must have been
  // paid and the cool-down must be running, so only the spin for an advertisement is offered.
  const double expected = Gems() + Wheel().SelectedItem->Config()->reward.amount;
  Crash();
  TapAll({"Labels/Wheels", "Labels/Free"});
  EXPECT_EQ(Gems(), expected);
  EXPECT_TRUE(FindButton("SpinAd") && !FindButton("/Spin"));
}

TEST_F(Gallery, TheDuelPageRunsWhatTheDuelLeavesUnused) {
  // These references hold to the end of the test, since it only switches pages and does not load a
  // scene again.
  const Camera& garden = *Scene::FindObject("Garden/CameraRig/Camera")->Get<Camera>();
  const SceneObject& arena = *Scene::FindObject("Arena");
  TapAll({"Labels/Duel"});
  EXPECT_TRUE(arena.IsActiveSelf() && !garden.IsEnabled());
  EXPECT_TRUE(Scene::FindObject("Arena/Scenery")->IsActive()) << "the location's loader switches it on";

  const Player& hero = *Scene::FindObject("Arena/Hero")->Get<Player>();
  const Player& rival = *Scene::FindObject("Arena/Rival")->Get<Player>();
  for (const Player* fighter : {&hero, &rival}) {
    EXPECT_TRUE(fighter->mainWp && fighter->mainWp->IsActive()) << "armed with a katana";
    EXPECT_TRUE(fighter->subWp && fighter->subWp->IsActive()) << "and a shield on the hip";
    EXPECT_EQ(fighter->m_MaxHP, GameConfig::Ins().GetHpAtLevel(10));
  }

  // The first slash lands on the rival, the second beside the hero.
  const Pool& slashes = PoolManager::GetPool("GallerySlash");
  // Counts active copies within one unit, measured flat on the ground because a slash hangs above
  // the fighter's feet. Inactive copies wait in the pool and must not count.
  const auto slashesNear = [&](const Player& fighter) {
    return std::ranges::count_if(slashes.sceneObjects, [&](const auto& copy) {
      const Vec3 apart = copy->Position() - fighter.Object().Position();
      return copy->IsActiveSelf() && glm::length(Vec2(apart.x, apart.z)) < 1;
    });
  };
  TapAll({"Buttons/Slash"});
  EXPECT_EQ(slashesNear(rival), 1);
  TapAll({"Buttons/Slash"});
  EXPECT_EQ(slashesNear(hero), 1);
  TapAll({"Buttons/Slash"});
  const auto& texts = HitFxManager::Ins()->txtPool.poolObjs;
  EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& text) {
    return text->IsActiveSelf() && text->template Get<WorldText>()->text == "1250";
  }));

  // Remembered to show that the key which pops up is for display only and is not added to the
  // save.
  const int keys = UserSaveData::Ins()->keysGacha;
  const auto keysShown = [] {
    return std::ranges::count_if(KeyGachaPool::Ins()->keyPool.poolObjs,
                                 [](const auto& key) { return key->IsActiveSelf(); });
  };
  TapAll({"Buttons/Key"});
  EXPECT_EQ(keysShown(), 1);
  EXPECT_EQ(UserSaveData::Ins()->keysGacha, keys) << "the Gallery's keys are not the player's";
  StepSeconds(3.5);
  EXPECT_EQ(keysShown(), 0);

  // Each hit slides in its label; the sixth tap sends the caption back beyond the left edge.
  const UiRect& caption = *Scene::Find<ComboTextFx>()->rectTransform;
  // The caption's place before any hit, to which the sixth tap must return it exactly.
  const float waiting = caption.AnchoredPosition().x;
  const char* before = nullptr;
  for (const char* label : {"NICE!", "GOOD!", "GREAT!", "SUPER!", "PERFECT!"}) {
    TapAll({"Buttons/Combo"});
    StepSeconds(0.6);
    // By 0.6 s after the tap the new label has to be in view and the one before it gone; the first
    // round has none before it to check.
    EXPECT_TRUE(ShowsText(label)) << label;
    if (before) {
      EXPECT_FALSE(ShowsText(before)) << "the label before fades away";
    }
    before = label;
  }
  EXPECT_GT(caption.AnchoredPosition().x, 0);
  TapAll({"Buttons/Combo"});
  StepSeconds(0.6);
  EXPECT_EQ(caption.AnchoredPosition().x, waiting);

  const Animator& dummy = *Scene::FindObject("Arena/Dummy/Model")->Get<Animator>();
  TapAll({"Buttons/Face"});
  const auto& faces = GameConfig::Ins().MainPlayer().expressionSprites;
  // The expected sprite is looked up in the configuration by expression, so reordering that list
  // does not break the test.
  EXPECT_EQ(hero.faceRenderer->SharedMaterial().texture,
            std::ranges::find(faces, FaceExpression::Angry, &PlayerExpression::faceExpression)->faceSprite);
  EXPECT_EQ(dummy.CurrentState(), "Angry") << "the dummy poses the same face";

  // Five strikes are enough to bring the dummy down; the frames after them let its animator change
  // state.
  for (int strike = 0; strike < 5; ++strike) TapAll({"Buttons/Strike"});
  Step(10);
  EXPECT_EQ(dummy.CurrentState(), "Dead_1");
  Send(platform::KeyEvent{"Escape"});
  Step(10);
  EXPECT_EQ(dummy.CurrentState(), "FightIdle") << "Escape stands it up again";

  // The arrow runs to and fro under the bar until the bar stops, and stops with it.
  const SceneObject& arrow = *Scene::FindObject("Arena/Rail/Arrow");
  // Steps six frames itself, so each call moves the game on. It must be asked once while the bar
  // waits and once after the tap.
  const auto arrowMoves = [&] {
    const Vec3 before = arrow.LocalPosition();
    Step(6);
    return arrow.LocalPosition() != before;
  };
  const PowerBar& bar = *Scene::FindObject("Arena/PowerBar")->Get<PowerBar>();
  EXPECT_TRUE(bar.IsWaitingForTap());
  EXPECT_TRUE(arrowMoves());
  TapAll({"Buttons/Bar"});
  EXPECT_FALSE(bar.IsWaitingForTap());
  EXPECT_FALSE(arrowMoves());
  EXPECT_TRUE(ShowsText("Go"));

  // Leaving the page has to undo what opening it did: the arena goes off and the garden's camera
  // comes back on.
  TapAll({"Labels/Garden"});
  EXPECT_TRUE(!arena.IsActiveSelf() && garden.IsEnabled());
}

}  // namespace
}  // namespace edgewise

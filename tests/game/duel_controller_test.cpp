/*
 * Runs the duel on a simulated device and checks what it leaves behind: loaded location models,
 * saved progress and coins, the live camera, and ads. A typical test fills in the save, boots the
 * game, waits until the power bar expects a tap, then calls the game manager or raises hub events
 * and steps the clock until a condition holds. The save has to be filled in before the boot, since
 * the level in it decides whether a duel or the fruit game opens. Tests and game share their state
 * through singletons.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/developer/cheat_panel.h"
#include "core/economy/user_currency.h"
#include "core/scenes/scene_loader.h"
#include "engine/base/time.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_rig.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/duel/weapon_stages.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "platform/placeholder_ads.h"
#include "support/game_test.h"

namespace edgewise {
namespace {

// The helpers call Ins() anew instead of keeping a reference, so after a restart they name the
// instance of that moment.
class DuelController : public test::GameTest {
 protected:
  static GameManager& Game() { return *GameManager::Ins(); }
  static GameEvent& Hub() { return *GameEvent::Ins(); }
  static UserSaveData& Save() { return *UserSaveData::Ins(); }
  static double Coins() { return UserCurrency::Ins()->Cash().Value(); }
  platform::PlaceholderAds& Ads() { return *platform::PlaceholderAdsOf(*device); }

  // Both level numbers start equal, but play moves them apart: after a win at level 6 they read 7
  // and 8. This suits levels that open as duels, because it waits for the power bar.
  void StartAt(int level) {
    Save().currentLevel = Save().currentLevelEnemy = level;
    Save().isFreeSpin = false;
    Save().timeMMLuckySpinCD = DateTime::UtcNow();
    BootInto();
    WaitForBar();
  }

  void WaitForBar() {
    // A failed assertion returns from this helper alone; the calling test carries on with the
    // failure recorded.
    ASSERT_TRUE(StepUntil([] { return Game().powerBar->IsWaitingForTap(); }));
  }

  void LoadScene(const std::string& scene) {
    SceneLoader::Ins()->LoadScene(scene);
    StepSeconds(1);
    ASSERT_EQ(Scene::Current().Name(), scene);
  }
};

/// The locations whose models are loaded.
std::vector<std::string> LocationsHeld() {
  // Matches template files by name against the scene's loaded templates, so a loaded model without
  // a file in that folder goes unreported.
  std::vector<std::string> held;
  for (const std::string& location : ListContent("templates/locations", ".json")) {
    const auto& loaded = Scene::Current().Templates().Children();
    if (std::ranges::count(loaded, location, &SceneObject::name) > 0) held.push_back(location);
  }
  return held;
}

TEST_F(DuelController, ALevelHoldsTheModelOfItsOwnLocationOnly) {
  // Level 8 is the fourth of its location and would otherwise open the fruit game, where no
  // location is held.
  SwitchFruitGameOff();
  GameConfig::Ins();
  EXPECT_THAT(LocationsHeld(), testing::IsEmpty()) << "reading the configuration builds no location";

  StartAt(8);
  EXPECT_THAT(LocationsHeld(), testing::ElementsAre("desert_ruins"));
  const Ref<SceneObject> desert = Game().world->Find("desert_ruins (copy)");
  ASSERT_TRUE(desert);
  // A weak pointer adds no owner, so it expires once the template, its copy and whatever else
  // shares the mesh have let go.
  const std::weak_ptr<Mesh> desertMesh = desert->GetInChildren<MeshRenderer>()->mesh;

  // Level 8 is the last one in the desert. The win leads to level 9, set in the snow, so the
  // models have to change over.
  Game().OnWin();
  Game().OnContinueGame(true);
  WaitForBar();
  EXPECT_THAT(LocationsHeld(), testing::ElementsAre("snow_shrine"));
  EXPECT_TRUE(desertMesh.expired());
  const Ref<SceneObject> snow = Game().world->Find("snow_shrine (copy)");
  EXPECT_TRUE(snow && snow->Find("InitStandPos"));
}

TEST_F(DuelController, TheFruitGameHoldsNoLocationAndALocationWithoutItsStandPointIsNamed) {
  // StartAt would not do here: level 4 opens the fruit game, and there is no bar to wait for.
  Save().currentLevel = 4;
  BootInto();
  ASSERT_TRUE(StepUntil([] { return Scene::Current().Name() == "DarezFruit"; }));
  EXPECT_THAT(LocationsHeld(), testing::IsEmpty());

  // This replacement has a model but no stand point, so the set-up of level 5 has to report the
  // missing child.
  content.Write("templates/locations/desert_ruins.json",
                R"({"template": "models/locations/desert_ruins.glb"})");
  Save().currentLevel = Save().currentLevelEnemy = 5;
  Save().Save();
  Restart();
  Boot("BattleScene");
  ASSERT_TRUE(StepUntil([&] { return engine->FaultCount() > 0; }, 5));
  EXPECT_THAT(TakeFault(),
              testing::HasSubstr(
                  R"("Desert Ruins": the template locations/desert_ruins has no child "InitStandPos")"));
}

TEST_F(DuelController, AWinAdvancesOnceAndALossNotAtAll) {
  StartAt(6);
  std::vector<std::pair<int, PassLevelStatus>> ends;
  Hub().onLevelEnd.Add(&Game(),
                       [&](int level, auto, PassLevelStatus status) { ends.emplace_back(level, status); });
  // What the result screen would pay: a third of level 6's figure after the loss, level 7's after the win.
  const std::int64_t base = GameConfig::Ins().baseGameReward;

  Game().OnLose();
  // The product comes before the division, so no fraction is lost: 6 * base / 3 is exactly 2 *
  // base.
  EXPECT_EQ(Save().lastUnreceiveCoin, 6 * base / 3);
  EXPECT_EQ(Save().currentLevel, 6);

  Game().OnWin();
  // The repeated call must add neither a second Pass entry nor another level. Both entries name
  // level 6, the level played, not the one advanced to.
  Game().OnWin();
  EXPECT_EQ(ends, (decltype(ends){{6, PassLevelStatus::Fail}, {6, PassLevelStatus::Pass}}));
  // The figures below are read after the app was killed, so the win itself must have written them.
  // The coins are 7 * base, which shows that the win replaces the loss's 2 * base instead of
  // adding to it.
  KillAndRestart();
  EXPECT_EQ(Save().lastUnreceiveCoin, 7 * base);
  EXPECT_EQ(Save().currentLevel, 7);
  EXPECT_EQ(Save().currentLevelEnemy, 8);
  EXPECT_EQ(Save().currentStageProcess, 1);
}

TEST_F(DuelController, UnclaimedCoinsArePaidOnceHoweverOftenTheAppDies) {
  // Here the fruit game follows at once, so that no opponent's set-up saves the record by the way.
  const double before = Coins();
  Save().currentLevel = 4;
  Save().lastUnreceiveCoin = 70;
  Save().Save();
  // The first run pays the 70 coins and the second must find nothing left to pay. Had the payment
  // been stored without clearing the debt, the second run would end at before + 140.
  for (int run = 0; run < 2; ++run) {
    BootInto();
    KillAndRestart();
    EXPECT_EQ(Coins(), before + 70);
  }
}

TEST_F(DuelController, ATapStartsOneComboOfItsWorth) {
  StartAt(1);
  const std::int64_t health = Game().Enemy()->currentHP;
  // With the cursor at 0.5 the combo is worth exactly initDame. A second combo from the repeated
  // switch below would show as extra damage.
  Game().powerBar->dollyCart->position = 0.5f;
  Game().SwitchGameState(GameState::Fight);
  Game().SwitchGameState(GameState::Fight);
  // The turn passes to the opponent once the hero's combo is over, so the damage is complete when
  // it is measured.
  ASSERT_TRUE(StepUntil([] { return Game().currentActiveTurnPlayer == Game().Enemy(); }));
  EXPECT_EQ(health - Game().Enemy()->currentHP, GameConfig::Ins().initDame);
  EXPECT_FALSE(Game().powerBar->Object().IsActive());
}

// The fourth level of each location is played as a duel too while the fruit game is off.
TEST_F(DuelController, EveryKnockOutDropsAKeyButThatOfAChallenge) {
  SwitchFruitGameOff();
  for (const auto& [level, keys] : {std::pair{3, 1}, {4, 0}}) {
    SCOPED_TRACE(level);
    // Each pass counts from zero: level 3 is an ordinary duel and yields one key, level 4 is a
    // challenge and yields none.
    Save().keysGacha = 0;
    StartAt(level);
    // One health point makes the first blow a knock-out.
    Game().Enemy()->currentHP = 1;
    Game().powerBar->dollyCart->position = 0.5f;
    Game().SwitchGameState(GameState::Fight);
    ASSERT_TRUE(StepUntil([] { return Game().Enemy()->isKO; }));
    // Gives the key time to be counted and, at level 4, a wrongly dropped one time to show.
    StepSeconds(1);
    EXPECT_EQ(Save().keysGacha, keys);
    Restart();
  }
}

TEST_F(DuelController, ATapBeforeTheBarShowsIsIgnoredAndTheTurnGoesOn) {
  // The level before leaves the bar with a damage figure, and every level's set-up starts its cursor hidden.
  StartAt(1);
  Game().OnWin();
  Game().OnContinueGame(true);
  int prompts = 0, combos = 0;
  Hub().onFocusMe.Add(&Game(), [&] { ++prompts; });
  Hub().onDoingCombo.Add(&Game(), [&] { ++combos; });
  ASSERT_TRUE(StepUntil([&] { return prompts > 0; }));
  // A slow clock holds the bar back while the prompt's real-time delay runs out.
  Time::SetScale(0.1f);
  StepSeconds(0.3);
  ASSERT_FALSE(Game().powerBar->Object().IsActive());
  // The button accepts the tap although the bar is still hidden. What must not follow is a combo,
  // and the turn must stay open for the second tap.
  EXPECT_TRUE(TapButton("TapToFight", 0));
  StepSeconds(0.1);
  EXPECT_EQ(combos, 0);
  Time::SetScale(1);
  WaitForBar();
  EXPECT_TRUE(TapButton("TapToFight"));
  EXPECT_EQ(combos, 1);
}

// The opponent's blows are seen through the hero's camera, which the next level's walk onto the stage finds
// current already and so leaves as it is.
TEST_F(DuelController, AfterALossTheNextLevelIsNotSeenThroughTheWinnersCamera) {
  StartAt(1);
  // The hero strikes first, so the opponent has to survive that blow and answer it. With one
  // health point left, the hero falls to the answer.
  Game().Hero()->currentHP = 1;
  Game().powerBar->dollyCart->position = 0;
  Game().SwitchGameState(GameState::Fight);
  ASSERT_TRUE(StepUntil([] { return Game().camVictory2->IsLive(); }, 30));
  Game().OnSetUpNewLevel(false);
  // Collects the live camera's name at every check, so even a brief return of the victory camera
  // is caught. Looking only at the end would miss it.
  std::set<std::string> shown;
  ASSERT_TRUE(StepUntil([&] {
    shown.insert(CameraRig::Current().Live()->Object().name);
    return Game().powerBar->IsWaitingForTap();
  }));
  EXPECT_FALSE(shown.contains(Game().camVictory2->Object().name));
  EXPECT_TRUE(Game().camera[1]->IsLive());
}

// The shot stands on the lane and turns after the hero, so only its distance to him changes.
TEST_F(DuelController, TheReviveShotKeepsTheHeroInViewWhereverTheDuelLeftHim) {
  StartAt(1);
  Player& hero = *Game().Hero();
  const Vec3 fightingPlace = hero.Object().Position();
  const float standing = Game().camLoseBoss->Object().Position().x;
  // Blows drive the fighters along the lane, and a knock-out sends the hero further.
  for (const auto& [along, depth] : {std::pair{0.f, 0.f}, {-6.f, 0.4f}, {5.f, 0.f}}) {
    SCOPED_TRACE(along);
    hero.Object().SetPosition(fightingPlace + kRight * along + kForward * depth);
    Game().OnLose();
    Game().SetUpMoreTurn();
    StepSeconds(0.5);
    ASSERT_TRUE(Game().camLoseBoss->IsLive());
    // Read from the main camera, which renders the picture, and not from the virtual one that
    // steers it.
    const Vec3 eye = Game().mainCamera->Object().Position();
    EXPECT_TRUE(Game().IsPlayerVisisble(*hero.cameraFocus));
    EXPECT_NEAR(eye.x, standing, 0.01f);
    EXPECT_NEAR(eye.z, hero.Object().Position().z, 0.01f);
    const Vec3 aim = hero.Object().Position() + Game().camLoseBoss->lookOffset;
    // A dot product above 0.999 means the view is less than about 2.6 degrees off the aim.
    EXPECT_GT(glm::dot(Game().mainCamera->Object().Forward(), Normalized(aim - eye)), 0.999f);
    StepSeconds(5);
  }
}

TEST_F(DuelController, ComingBackToTheBattleSceneLeavesOneOfEverything) {
  content.Write("scenes/Elsewhere.json", "[]");
  StartAt(2);
  // Besides objects it counts the hub's listeners, because something that subscribed again on
  // return would answer an event twice without any surplus object showing.
  const auto census = [] {
    return std::vector<std::size_t>{Scene::FindAll<GameManager>().size(), Scene::FindAll<GameEvent>().size(),
                                    Scene::FindAll<Player>().size(),      Scene::FindAll<Camera>().size(),
                                    std::size_t(Hub().onWin.Count()),     std::size_t(Hub().onHaptic.Count()),
                                    std::size_t(Hub().onPowerUp.Count())};
  };
  const auto first = census();
  LoadScene("Elsewhere");
  EXPECT_TRUE(Scene::FindAll<Camera>().empty());
  LoadScene("BattleScene");
  // Brings the duel to the same point at which the first census was taken; counts from different
  // stages could not be compared.
  Game().OnSetUpNewLevel(true);
  WaitForBar();
  EXPECT_EQ(census(), first);
}

TEST_F(DuelController, InAnotherSceneTheDuelSleepsButOffersAreServed) {
  content.Write("scenes/Elsewhere.json", "[]");
  BootInto("Elsewhere");
  EXPECT_FALSE(Game().Hero());
  EXPECT_FALSE(Camera::Main());
  bool isPaid = false;
  // The reward arrives while there is neither a hero nor a main camera, so serving an offer must
  // not depend on the duel's objects.
  Hub().onShowRewardAds([&] { isPaid = true; }, "spin", 1, "spinx1");
  EXPECT_TRUE(StepUntil([&] { return isPaid; }));
  // The duel sets itself up on arrival here, with no call for a new level.
  LoadScene("BattleScene");
  WaitForBar();
}

// As during the fruit game, when the duel's world sleeps.
TEST_F(DuelController, TheLevelPickerWaitsForTheBattleScene) {
  content.Write("scenes/Elsewhere.json", "[]");
  StartAt(1);
  const Ref<Player> opponent = Game().Enemy();
  LoadScene("Elsewhere");
  // Inactive objects are included since the picker's button may be hidden, and at(0) throws if
  // there is none. The request for level 3 must change neither the level nor the opponent.
  Scene::FindAll<CheatLevelStageBtn>(Inactive::Include).at(0)->onApply(3);
  StepSeconds(2);
  EXPECT_EQ(Save().currentLevel, 1);
  EXPECT_EQ(Game().Enemy(), opponent);
}

TEST_F(DuelController, InterstitialsFollowDeclinedOffers) {
  content.Write("scenes/Elsewhere.json", "[]");
  BootInto("Elsewhere");
  // L enters a level and V watches a video; I is a declined offer that brings an interstitial, - one that
  // does not.
  for (const char step : std::string_view("LI--ILV--I-LI--I")) {
    int answers = 0;
    if (step == 'L') Hub().onLevelEnter();
    if (step == 'V') Hub().onShowRewardAds([] {}, "spin", 1, "spinx1");
    if (step == 'I' || step == '-') Hub().onShowInterAds([&] { ++answers; });
    // Compares a count with a bool: one answer for an offer, none for the other steps. It is
    // checked before any stepping, so the caller is answered without waiting for an ad.
    EXPECT_EQ(answers, step == 'I' || step == '-');
    Step(5);
    // A video opens a panel as well, so a rewarded panel must not pass for an interstitial.
    EXPECT_EQ(Ads().Panel() && !Ads().Panel()->isRewarded, step == 'I') << step;
    StepSeconds(5);
  }
}

TEST_F(DuelController, AnEvolvedHeroTakesOverTheDuel) {
  StartAt(1);
  const Ref<Player> old = Game().Hero();
  // Copied now, because the old hero is gone by the time the places are compared.
  const Vec3 place = old->Object().Position();
  Game().UnlockNextModel();
  StepSeconds(2);
  EXPECT_FALSE(old);
  EXPECT_EQ(Game().Hero()->Object().Position(), place);
  EXPECT_TRUE(Game().dynamicAvatarTexturing[0]->Object().IsBelow(Game().Hero()->Object()));
  Game().SwitchGameState(GameState::Fight);
  EXPECT_TRUE(StepUntil([] { return !Game().Enemy()->IsMaxHP(); }));
}

TEST_F(DuelController, AHeroEvolvedDuringTheOpponentsPreviewStillFacesItAndGetsTheBar) {
  // The preview opens a challenge level while the last level's result still holds the state.
  SwitchFruitGameOff();
  StartAt(3);
  Game().OnWin();
  Game().OnContinueGame(true);
  ASSERT_TRUE(StepUntil([] { return Game().camBoss->IsLive(); }));
  Game().UnlockNextModel();
  WaitForBar();
  // The opponent was given the old hero as its target, so the exchange has to redirect it to the
  // new one.
  EXPECT_EQ(Game().Enemy()->targetEnemy, Game().Hero());
  Game().SwitchGameState(GameState::Fight);
  EXPECT_TRUE(StepUntil([] { return !Game().Enemy()->IsMaxHP(); }));
}

TEST_F(DuelController, TheDevelopersCameraButtonDoesNothingWithoutAFighter) {
  Save().currentLevel = 4;
  BootInto();
  ASSERT_TRUE(StepUntil([] { return Scene::Current().Name() == "DarezFruit"; }));
  Hub().onChangeCam();
  Step();
  EXPECT_EQ(Game().CameraInUse, 0);
}

TEST_F(DuelController, TheDevelopersCamerasComeRoundAgain) {
  // The override takes effect through the restart that follows, so it has to be set first.
  options.settingOverrides = {"GlobalSetting.cheatEnabled=true"};
  Restart();
  StartAt(1);
  // The duel starts on camera[1]. Three presses lead through the landscape and rotating cameras
  // back to it, and of these views it alone is upright.
  for (const Ref<VirtualCamera>& next : {Game().landscapeCamera, Game().rotateCamera, Game().camera[1]}) {
    Hub().onChangeCam();
    StepSeconds(1);
    EXPECT_TRUE(next->IsLive());
    EXPECT_EQ(Game().mainCamera->Aspect() < 1, next == Game().camera[1]);
  }
  // The orbit must stop when its camera is left, or it would go on turning out of sight.
  EXPECT_FALSE(IsTweening(Game().rotateCamera->Get<OrbitalBody>()));
}

TEST_F(DuelController, AReviewedKatanaTurnsAndAShieldRests) {
  StartAt(1);
  const GameConfig& config = GameConfig::Ins();
  Game().ShowReviewWeapon(true, config.FindWeapon(WEAPON_TYPE::ZORORO)->models[1].weaponModel);
  Game().ShowReviewShield(true, config.FindWeapon(WEAPON_TYPE::SHIELD)->models[1].weaponModel);
  const Vec3 forward = Game().cameraReviewWeapon->mainWp->Forward();
  StepSeconds(0.9);
  // A dot product near 0 is a quarter turn, which the blade has made after 0.9 seconds.
  EXPECT_NEAR(glm::dot(forward, Game().cameraReviewWeapon->mainWp->Forward()), 0, 0.01);
  EXPECT_FALSE(Game().cameraReviewShield->mainWp);
  EXPECT_EQ(Game().cameraReviewShield->parentWp->ChildCount(), 1);
  // Only the blade turns, and its glow would hang where it began.
  const auto glows =
      Game().cameraReviewWeapon->currentWp->GetAllInChildren<ParticleSystem>(Inactive::Include);
  // Without this check, a model with no glow at all would pass the loop below untested.
  ASSERT_FALSE(glows.empty());
  for (const Ref<ParticleSystem>& glow : glows) EXPECT_FALSE(glow->IsRunning());
}

TEST_F(DuelController, WhenThePlayerTapsAllIsInThePictureAndClearOfTheHud) {
  // Fractions of the picture's height, counted from the bottom: the strip between 0.22 and 0.73 is
  // left free by the HUD.
  constexpr float kHudBottom = 0.22f, kHudTop = 0.73f;
  SwitchFruitGameOff();
  // The shapes run from 3:7 through 9:16 to 3:4. Options set on the device need a restart to
  // count.
  for (const glm::ivec2 size : {glm::ivec2{540, 1260}, {540, 960}, {720, 960}}) {
    for (const int level : {1, 4, 7}) {
      SCOPED_TRACE(testing::Message() << size.x << "x" << size.y << ", level " << level);
      deviceOptions.size = size;
      Restart();
      StartAt(level);
      Step();
      std::vector<Vec3> points{Game().Hero()->Object().Position(), Game().Enemy()->Object().Position()};
      const SceneObject& bar = *Game().powerBar->Object().FindDescendant("Sections");
      // Local points at both ends of the bar, 2.9 to either side, and one 0.43 above the origin of
      // the damage figure, so extents are tested as well as centres.
      points.insert(points.end(), {bar.ToWorld({-2.9f, 0, 0}), bar.ToWorld({2.9f, 0, 0}),
                                   Game().powerBar->txtDame->Object().ToWorld({0, 0.43f, 0})});
      for (const Vec3 point : points) {
        const Vec3 seen = Game().mainCamera->WorldToViewportPoint(point);
        EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > kHudBottom && seen.y < kHudTop)
            << seen.x << ", " << seen.y;
      }
    }
  }
}

}  // namespace
}  // namespace edgewise

/*
 * Runs the shared framework headless, from singletons, screens and scene loading to pools, sound,
 * haptics and timers, and checks what a player or a caller would notice. Tests write the scenes,
 * templates and settings they need as JSON into the fixture's content folder, then boot or load a
 * scene and advance frames with Step and StepSeconds. Content and setting overrides must be in
 * place before the boot, restart or load that reads them. Time moves only as the tests step it or
 * shift the wall clock, so waits are exact and cost little.
 */
#include <gmock/gmock.h>

#include "app/launch.h"
#include "core/audio/audio_channels.h"
#include "core/audio/music_controller.h"
#include "core/audio/sfx_player.h"
#include "core/developer/cheat_panel.h"
#include "core/economy/user_currency.h"
#include "core/haptics/haptic_manager.h"
#include "core/pools/pool_system.h"
#include "core/scenes/scene_loader.h"
#include "core/settings/global_setting.h"
#include "core/singletons/sdk_singletons.h"
#include "core/timers/tick_timer.h"
#include "core/widgets/ui_timer.h"
#include "engine/base/time.h"
#include "platform/log.h"
#include "support/game_test.h"

namespace edgewise {
namespace {

using testing::Contains;
using testing::HasSubstr;

class FrameworkTest : public test::GameTest {
 protected:
  // Written in the constructor, so the scene is there before any test body boots into it.
  FrameworkTest() {
    content.Write("scenes/Plain.json", R"([{"Canvas": {}, "children": [{"template": "kit/coin_counter"}]}])");
  }

  // For the kind View and the name A this writes templates/UI/Views/AView.json. Extra fields
  // follow the name directly, so they must start with a comma. The doubled braces are how fmt
  // writes single ones.
  void WriteScreen(const std::string& kind, const std::string& name, const std::string& fields = "") {
    content.Write(
        fmt::format("templates/UI/{0}s/{1}{0}.json", kind, name),
        fmt::format(R"({{"template": "kit/screen", "{}": {{"name": "{}"{}}}}})", kind, name, fields));
  }
};

// Counts its initialisations, so the test can tell a surviving instance from one that was made
// again.
struct Service : SingletonMono<Service> {
  void Init() { ++inits; }
  int inits = 0;
};
struct FirstStays : TarvelSDK::Singleton::TRVK_PersistentSingleton<FirstStays> {};
struct NewestStays : TarvelSDK::Singleton::TRVK_PersistentHumbleSingleton<NewestStays> {};
struct PerScene : SingletonClass<PerScene> {};

TEST_F(FrameworkTest, EachKindOfSingletonOutlivesWhatItShould) {
  const Ref<Service> service = Service::Ins();
  const Ref<PerScene> perScene = PerScene::Ins();
  const Ref<FirstStays> first = FirstStays::Instance();
  const Ref<NewestStays> oldest = NewestStays::Instance();
  EXPECT_EQ(service->Object().name, "(singleton) Service");
  Step();
  Scene::Current().Load("Plain");
  // A second instance is added while the first still lives. One kind drops the newcomer and the
  // other drops the older one, which the references show by turning false after the next frame.
  const Ref<FirstStays> second = Scene::Create().Add<FirstStays>();
  const Ref<NewestStays> newest = Scene::Create().Add<NewestStays>();
  Step();
  EXPECT_TRUE(Service::Ins() == service && service->inits == 1);
  EXPECT_TRUE(!perScene && !PerScene::Exists());
  EXPECT_TRUE(first && FirstStays::Instance() == first && !second);
  EXPECT_TRUE(newest && NewestStays::Instance() == newest && !oldest);

  // Once destroyed, the singleton is not created anew: asking for it gives null and logs a
  // message.
  service->Object().Destroy();
  Step();
  EXPECT_FALSE(Service::Ins());
  EXPECT_THAT(logged, Contains(HasSubstr("Instance 'Service' already destroyed")));
}

TEST_F(FrameworkTest, ViewsKeepAStackAndDialogsStayOutOfIt) {
  WriteScreen("View", "A");
  WriteScreen("View", "B");
  WriteScreen("View", "Sticky", R"(, "showAlways": true)");
  WriteScreen("Dialog", "Ask");
  BootInto("Plain");
  ViewManager& views = *ViewManager::Ins();
  // Booting may already have put views on the stack, so the test counts from here and not from
  // zero.
  const std::size_t depth = views.Stack().size();
  // Five calls leave three entries, since showing A or B again adds no second entry for it. Sticky
  // stays visible beneath B because of showAlways, while A is hidden.
  for (const char* name : {"A", "B", "A", "Sticky", "B"}) views.Show(name);
  DialogManager::Ins()->Show("Ask");
  StepSeconds(1);
  EXPECT_EQ(views.Stack().size(), depth + 3);
  EXPECT_TRUE(!IsShowing("A") && IsShowing("Sticky") && IsShowing("B") && IsShowing("Ask"));

  bool isAskOpen = false;
  // The two results differ in meaning: the call returns false even though it reports through its
  // second argument that the dialog is open.
  EXPECT_FALSE(DialogManager::Ins()->StatusAllDialog("Ask", isAskOpen));
  EXPECT_TRUE(isAskOpen);
  views.GoBack();
  StepSeconds(1);
  EXPECT_TRUE(views.CurrentView->name == "Sticky" && !IsShowing("B"));

  // A view without a template makes the call return false and leaves a fault that names the path
  // it looked for.
  EXPECT_FALSE(views.ShowWithParams("Nowhere", {}));
  EXPECT_THAT(TakeFault(), HasSubstr("UI/Views/NowhereView"));
}

TEST_F(FrameworkTest, ALoadIsCoveredAndItsListenersAreCalledOnce) {
  WriteScreen("View", "A");
  BootInto("Plain");
  SceneLoader& loader = *SceneLoader::Ins();
  int calls = 0;
  loader.onSceneLoaded.Add(loader, [&] { ++calls; });
  loader.viewOnLoad = "A";
  // With a delay of 1 s the loading screen must still cover everything at 0.9 s and be gone at 1.9
  // s.
  loader.delayLoadScene = 1;
  for (int load = 0; load < 2; ++load) {
    loader.LoadScene("Plain");
    StepSeconds(0.9);
    // In the first round the count is 0 here and 1 after the load. In the second it is 1 in both
    // places, because a listener is dropped once it has been called.
    EXPECT_TRUE(IsShowing("Loading") && calls == load);
    StepSeconds(1);
    EXPECT_TRUE(IsShowing("A") && !IsShowing("Loading") && calls == 1);
  }

  // The game's listeners are added before the load that they wait for, never while one is heard.
  std::vector<std::string> heard;
  // This listener adds another while it is being called. The inner one is lost, so two loads leave
  // a single entry.
  loader.onSceneLoaded.Add(loader, [&] {
    heard.push_back("first");
    loader.onSceneLoaded.Add(loader, [&] { heard.push_back("added while heard"); });
  });
  for (int load = 0; load < 2; ++load) loader.LoadScene("Plain"), StepSeconds(3);
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
}

TEST_F(FrameworkTest, TheFirstFrameShowsTheLaunchColourAloneAndTheGameBootsInTheNext) {
  Launch("Plain");
  Step();
  EXPECT_EQ(Scene::Current().Name(), "");
  const Pixels first = Graphics::Current().Screenshot();
  // The colour has to come from clearing the screen, as nothing has been drawn.
  EXPECT_EQ(Graphics::Current().Stats().drawCalls, 0) << "so nothing waits for a shader";
  const Color launch = LaunchSetting::Ins().color;
  // Two opposite corners and the centre stand for the whole picture.
  for (const glm::ivec2 at : {glm::ivec2(0, 0), first.size / 2, first.size - 1}) {
    EXPECT_LT(glm::distance(first.At(at.x, at.y).ToVec4(), launch.ToVec4()), 0.01f);
  }
  Step();
  EXPECT_EQ(Scene::Current().Name(), "Boot");
  EXPECT_TRUE(StepUntil([] { return Scene::Current().Name() == "Plain" && !IsShowing("Loading"); }, 5));
  EXPECT_TRUE(platform::HeadlessWindowOf(*device).KeepsAwake()) << "the screen stays on while the game runs";

  // A player who closes the window at once waits for nothing to load.
  Restart();
  Launch();
  // The request comes before the first frame, so the game must end without ever entering the boot
  // scene.
  engine->RequestQuit();
  Step();
  EXPECT_TRUE(engine->HasQuit());
  EXPECT_EQ(Scene::Current().Name(), "");
}

// The boot scene's own switch is out of reach of --set.
TEST_F(FrameworkTest, ASettingSwitchesTheLogOnForARun) {
  // Both values are tried, so the test cannot pass just because the log happens to be on or off by
  // default.
  for (const bool isOn : {true, false}) {
    options.settingOverrides = {fmt::format("GlobalSetting.showLog={}", isOn)};
    Restart();
    BootInto("Plain");
    EXPECT_EQ(log::IsEnabled(), isOn);
  }
}

TEST_F(FrameworkTest, TheDeveloperPanelGivesCoinsThatSurviveARestart) {
  BootInto("Plain");
  // Without the override the panel must not appear; the restart below then begins a run that has
  // it.
  EXPECT_FALSE(ShowsText("+Coins"));
  options.settingOverrides = {"GlobalSetting.cheatEnabled=true"};
  Restart();
  BootInto("Plain");
  ASSERT_TRUE(TapButton("Column/Coins"));
  EXPECT_TRUE(ShowsText("100,000"));
  CheatCurrencyBtn& coins = *CheatCurrencyBtn::Ins();
  for (const bool isEnabled : {false, true}) {
    GlobalSetting::Ins().cheatEnabled = isEnabled;
    // Changing the setting alone does not update the button; it is refreshed by hand each time.
    coins.RefreshUI();
    Step();
    EXPECT_EQ(ShowsText("+Coins"), isEnabled);
  }
  ASSERT_TRUE(TapButton("Column/Pause"));
  EXPECT_EQ(Time::Scale(), 0);

  CheatLevelStageBtn& picker = *CheatManager::Ins()->cheatLevelStage;
  std::vector<int> applied;
  picker.onApply.Assign(Owner(picker), [&](int level) { applied.push_back(level); });
  // An empty field counts as level 1 and 12 is taken as typed. Zero, a negative number, trailing
  // letters and a number too large for an int apply nothing, so the listener hears 1 and 12 only.
  for (const char* typed : {"", "12", "0", "-3", "4x", "99999999999"}) {
    picker.levelInputField->SetText(typed);
    picker.CheatLevel();
  }
  EXPECT_THAT(applied, testing::ElementsAre(1, 12));

  // The coins are read from the store after the restart, without booting a scene first.
  Restart();
  EXPECT_EQ(UserCurrency::Ins()->Cash().Value(), 100000);
}

TEST_F(FrameworkTest, PoolsGrowInBatchesAndNeverHandOutADestroyedCopy) {
  SceneObject& coin = Scene::Create("Coin");
  // The original must outlive the scene load below, since it is used as the key of the pool
  // afterwards.
  coin.KeepAcrossScenes();
  SceneObject& lent = PoolSystem::RequireObject(coin, true);
  PoolSystem::ReturnObject(coin, lent);
  // Returned twice on purpose: if the pool listed the copy twice, two of the six requests below
  // would get the same object and the set would hold fewer than six.
  PoolSystem::ReturnObject(coin, lent);
  std::set<SceneObject*> copies;
  for (int i = 0; i < 6; ++i) copies.insert(&PoolSystem::RequireObject(coin, false));
  EXPECT_EQ(copies.size(), 6u);
  // Copies are made five at a time, so the sixth request brings the total to ten.
  EXPECT_EQ(Scene::FindObject("Pools/Coins")->ChildCount(), 10);

  Scene::Current().Load("Plain");
  EXPECT_TRUE(PoolSystem::RequireObject(coin, true).IsActive());
  // The load destroyed the ten old copies; the request above started a new batch of five.
  EXPECT_EQ(Scene::FindObject("Pools/Coins")->ChildCount(), 5);
}

TEST_F(FrameworkTest, SoundSwitchesChannelsAndHapticGaps) {
  BootInto("Plain");
  MusicController& music = *MusicController::Ins();
  music.PlayMenuMusic();
  music.SetMusicOn(false);
  StepSeconds(0.25);
  // Switching music off silences its mixer channel but leaves the player running.
  EXPECT_TRUE(music.menuMusicPlayer->IsPlaying());
  EXPECT_EQ(AudioMixer::Current().Volume("Music"), AudioMixer::kSilence);

  SfxPlayer &first = Scene::Create().Add<SfxPlayer>(), &second = Scene::Create().Add<SfxPlayer>();
  first.singleChannel = second.singleChannel = true;
  first.soundName = second.soundName = "Firework";
  // Play returns the length of the sound, or 0 if it was held back. The sound keeps its channel
  // until that length has passed, even though the player that started it is destroyed.
  const float length = first.Play();
  first.Object().Destroy();
  EXPECT_EQ(second.Play(), 0);
  StepSeconds(length + 0.05);
  EXPECT_GT(second.Play(), 0);

  HapticSource& source = Scene::Create().Add<HapticSource>();
  // Requests come at 0, 0.5 and 1.1 s, and the last at 3.1 s. Three of the four play: the one at
  // 0.5 s follows too closely on the first.
  for (const double pause : {0.5, 0.6, 2.0}) {
    source.DoHaptic();
    StepSeconds(pause);
  }
  Clock().ShiftWallClock(-3600);
  source.DoHaptic();
  EXPECT_EQ(platform::HapticsRecorderOf(*device).played.size(), 3u) << "a clock set back does not hold it up";
  HapticManager::Ins()->SwitchHaptic();
  StepSeconds(2);
  source.DoHaptic();
  EXPECT_EQ(platform::HapticsRecorderOf(*device).played.size(), 3u);
}

TEST_F(FrameworkTest, AChannelPlaysOneOfItsSourcesAtATime) {
  const std::string player = R"({"AudioSource": {"clip": "Firework"},
                                 "SfxSingleChannelPlayer": {"channel": "Voice", "audioSource": "."}})";
  content.Write("scenes/Test.json", "[" + player + "," + player + "]");
  Scene::Current().Load("Test");
  const auto players = Scene::FindAll<SfxSingleChannelPlayer>();
  // Both ask for the same channel in turn, so the first gets it and the second stays silent until
  // the first is disabled.
  for (const auto& each : players) each->Play();
  EXPECT_TRUE(players[0]->audioSource->IsPlaying() && !players[1]->audioSource->IsPlaying());
  players[0]->SetEnabled(false);
  players[1]->Play();
  EXPECT_TRUE(players[1]->audioSource->IsPlaying());
  EXPECT_TRUE(AudioChannelManager::Ins()->IsChannelPlaying("Unheard")) << "so nothing plays on it";
}

TEST_F(FrameworkTest, AnExpandableTimersWidgetShowsWhatAnotherStartWouldReach) {
  content.Write("settings/TimerSetting.json",
                R"({"timers": [{"id": 1, "duration": 20, "expandable": true, "maxDuration": 50}]})");
  content.Write("scenes/Test.json", R"([{"Canvas": {}, "TickTimer": {},
      "UITimer": {"timerId": 1, "timeText": "Time", "startButton": "Start", "bufferProgressBar": "Buffer"},
      "children": [{"name": "Time", "template": "kit/label"}, {"name": "Start", "template": "kit/button_purple"},
                   {"name": "Buffer", "UiRect": {}, "Image": {}, "UIProgressBar": {"image": "."}}]}])");
  Scene::Current().Load("Test");
  UITimer& widget = *Scene::Find<UITimer>();
  int starts = 0;
  widget.onStart.Add(widget, [&] { ++starts; });
  widget.Timer->Start();
  // One start gives 20 s and another would make it 40 of at most 50, hence 0.8.
  EXPECT_FLOAT_EQ(widget.bufferProgressBar->percent, 0.8f);

  // No frame is stepped between the shift and the start, so the timer has run out without anything
  // having reacted to it.
  Clock().ShiftWallClock(100);
  widget.Timer->Start();
  EXPECT_EQ(starts, 2) << "one that has run out starts anew, also when nobody has noticed its end";
  // This tap extends a running timer to 40 s, which does not count as a start. At about 38.5 s
  // left another 20 would pass the maximum of 50, so the bar is full and the button is gone.
  ASSERT_TRUE(TapButton("Start", 1));
  StepSeconds(1.5);
  EXPECT_EQ(starts, 2);
  EXPECT_EQ(widget.bufferProgressBar->percent, 1);
  EXPECT_FALSE(FindButton("Start"));
}

}  // namespace
}  // namespace edgewise

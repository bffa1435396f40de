/*
 * Checks how player records are loaded, changed, saved and restored, together with the settings
 * and timers they depend on. The fixture writes the settings, Stored and Store reach the save
 * store behind the records' backs, and Restart plays a full quit and new start. Records are
 * created on first use, so bytes planted with Store must come before the first Ins call. Several
 * tests compare what is in memory with what is already on the device, since the two differ until a
 * save.
 */
#include <cfloat>

#include <gmock/gmock.h>

#include "core/catalogue/item_setting.h"
#include "core/economy/reward_handler.h"
#include "core/economy/user_currency.h"
#include "core/economy/user_inventory.h"
#include "core/records/basic_user_data.h"
#include "core/records/local_data.h"
#include "core/settings/global_setting.h"
#include "core/timers/tick_timer.h"
#include "platform/save_store.h"
#include "support/test_engine.h"

namespace edgewise {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RecordsTest : public test::EngineTest {
 protected:
  // The settings are written before anything asks for them. Cash starts at 5, and many of the sums
  // below rest on that; the two timers differ in being expandable.
  RecordsTest() {
    content.Write("settings/CurrencySetting.json",
                  R"({"currencies": [{"id": 1, "name": "Cash", "initValue": 5},
                                                                      {"id": 2, "name": "Dust", "type": "BigCurrency"}]})");
    content.Write("settings/ItemSetting.json",
                  R"({"items": [{"id": 12, "name": "Hat"}, {"id": 13, "init": 3}]})");
    content.Write("settings/TimerSetting.json", R"({"timers": [{"id": 1, "name": "Once", "duration": 60},
                                                               {"id": 2, "name": "Stack", "duration": 60, "expandable": true}]})");
  }

  /// What a process that died now would find.
  std::string Stored(std::string_view record) {
    // Goes to the store directly, with the same encoded name and password as the records use, so
    // changes not yet saved do not show. A record that was never saved gives an empty text.
    return device->saves->Load(LocalData::EncodeString(record), GlobalSetting::Ins().savePassword)
        .value_or("");
  }
  void Store(std::string_view record, std::string bytes) {
    device->saves->Save({{LocalData::EncodeString(record), std::move(bytes)}},
                        GlobalSetting::Ins().savePassword);
  }
};

// Counts its calls and can run a reaction in the middle of a notification. Being Tracked, it may
// be destroyed while it is still subscribed.
struct Listener : Tracked, IObserver {
  void OnNotify(IObservable&, const Scopes&) override {
    ++calls;
    if (reaction) reaction();
  }
  int calls = 0;
  Action reaction;
};

TEST(LocalData, RecordsAreStoredUnderTheirEncodedNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"BasicUserData", "QmFzaWNVc2VyRGF0YQ=="},   {"UserCurrency", "VXNlckN1cnJlbmN5"},
      {"UserInventory", "VXNlckludmVudG9yeQ=="},   {"UserTimer", "VXNlclRpbWVy"},
      {"UserAchievement", "VXNlckFjaGlldmVtZW50"}, {"UserSaveData", "VXNlclNhdmVEYXRh"}};
  // These names are how a saved record is found again, so a change in the encoding would leave
  // existing saves unread.
  for (const auto& [name, id] : cases) EXPECT_EQ(LocalData::EncodeString(name), id);
}

TEST_F(RecordsTest, DirtyRecordsAreSavedOnScheduleAndAllOnQuit) {
  // Setting the field directly does not mark the record dirty. The scheduled saves therefore pass
  // it by, and the 7 reaches the device only when the quit saves every loaded record.
  BasicUserData::Ins()->level = 7;
  EXPECT_THAT(Stored("BasicUserData"), HasSubstr("\"level\":1"));
  UserInventory& inventory = *UserInventory::Ins();
  const auto isStored = [&] {
    return Stored("UserInventory").find(fmt::format(R"("id":12,"amount":{})", inventory.Find(12)->amount)) !=
           std::string::npos;
  };

  inventory.AddItem(12, 1);
  // The schedule is 300 seconds: at 299 nothing is written yet, and at 301 it is.
  StepSeconds(299);
  EXPECT_FALSE(isStored());
  StepSeconds(2);
  EXPECT_TRUE(isStored());
  // Losing focus or being paused saves dirty records at once. Each pass adds one more, which makes
  // the 3 found after the restart.
  for (const auto event : {platform::AppEvent::FocusLost, platform::AppEvent::Paused}) {
    inventory.Find(12)->AddAmount(1);
    Send(event);
    Step();
    EXPECT_TRUE(isStored());
  }
  EXPECT_THAT(Stored("BasicUserData"), HasSubstr("\"level\":1"));

  Restart();
  // No one has asked for the timers, and a quit does not create a record just to save it.
  EXPECT_EQ(Stored("UserTimer"), "");
  EXPECT_EQ(BasicUserData::Ins()->level, 7);
  EXPECT_EQ(UserInventory::Ins()->Find(12)->amount, 3);
  EXPECT_EQ(UserInventory::Ins()->FindAllByType(ItemType::PlayerSkin).size(), 2u);
}

TEST_F(RecordsTest, ATransactionHoldsSavesBackUntilItsEnd) {
  UserCurrency& money = *UserCurrency::Ins();
  {
    // The second argument of AddValue asks for a save at once, which the transaction puts off
    // until its scope closes. 5 + 772 makes the 777 looked for.
    const LocalData::Transaction transaction;
    money.Cash().AddValue(772, true);
    EXPECT_THAT(Stored("UserCurrency"), testing::Not(HasSubstr("777")));
  }
  EXPECT_THAT(Stored("UserCurrency"), HasSubstr("777"));
}

TEST_F(RecordsTest, OddRecordsLoadAndDamagedOnesFallBack) {
  Store("BasicUserData", R"({"stage": 4, "fromTheFuture": [1]})");
  // This second save is damaged by the text in stage. The record falls back as a whole to the save
  // before it, so stage is 4 and vip is not picked up from the damaged one. The currency has no
  // earlier save and falls back to its settings.
  Store("BasicUserData", R"({"vip": true, "stage": "four"})");
  Store("UserCurrency", "not json");
  EXPECT_EQ(BasicUserData::Ins()->stage, 4);
  EXPECT_FALSE(BasicUserData::Ins()->vip);
  EXPECT_EQ(UserCurrency::Ins()->Cash().Value(), 5);
}

TEST_F(RecordsTest, NothingIsStoredInTheClear) {
  BasicUserData::Ins()->name = "Plainly Readable";
  UserCurrency::Ins()->Save();
  Quit();
  // The quit has written every record by now, so the search covers all files in the data folder,
  // for values as well as field names.
  for (const auto& file : std::filesystem::recursive_directory_iterator(data.Path())) {
    if (!file.is_regular_file()) continue;
    std::ifstream stream(file.path());
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});
    for (const char* secret : {"Plainly", "soundOn", "Cash"})
      EXPECT_EQ(bytes.find(secret), bytes.npos) << file.path();
  }
}

TEST_F(RecordsTest, ObserversHearTheirScopesAndMayChangeTheListWhileNotified) {
  UserData& record = *BasicUserData::Ins();
  Listener first, leaver, joiner, global, other;
  auto doomed = std::make_unique<Listener>();
  for (Listener* listener : {&first, &leaver, doomed.get()}) record.Subcribe(listener, {"x"});
  record.Subcribe(&global);
  record.Subcribe(&other, {"y"});
  // Set after subscribing, because subscribing already calls the listener once and would set the
  // reaction off too early.
  first.reaction = [&] {
    record.Unsubcribe(&leaver);
    record.Subcribe(&joiner, {"x"});
    doomed.reset();
  };
  record.Notify({"x"});
  // Each count includes the one call made on subscribing. The notification adds one for first and
  // for global, which has no scope and hears everything. The leaver is removed before its turn,
  // the joiner has to wait for the next notification, and y was not notified.
  EXPECT_THAT((std::vector{first.calls, leaver.calls, joiner.calls, global.calls, other.calls}),
              ElementsAre(2, 1, 1, 2, 1));
}

TEST_F(RecordsTest, CurrenciesStopAtZeroAndBigOnesStayExactAcrossARestart) {
  Currency& cash = UserCurrency::Ins()->Cash();
  cash.AddValue(-9, false);
  EXPECT_EQ(cash.Value(), 0);
  // The difference is the change that took place, from 5 to 0, not the 9 asked for.
  EXPECT_EQ(cash.DiffFromLastValue(), -5);

  Listener listener;
  Currency& dust = *UserCurrency::Ins()->Get("Dust");
  dust.Subscibe(&listener);
  dust.AddValue(*BigNumber::Parse("100000000000000000000000000000"), false);
  EXPECT_EQ(dust.DiffFromLastValue(), 1e29) << "what its widgets show and count up by";
  dust.AddValue(1, true);
  // Both additions notify, whether or not they save, and subscribing to a currency makes no call
  // of its own.
  EXPECT_EQ(listener.calls, 2);
  EXPECT_THAT(Stored("UserCurrency"), HasSubstr(R"("bigValue":"100000000000000000000000000001")"));
  Restart();
  EXPECT_EQ(UserCurrency::Ins()->Get("Dust")->ValueString(), "100000000000000000000000000001");

  // Past the largest double, which the saved value stays at.
  const std::string vast = "1" + std::string(400, '0');
  // The number 10^400 does not fit a double, so Value stops at the largest one while the text
  // keeps every digit. Of its 401 digits the last 30 are replaced by the earlier balance, which
  // shows that the sum is exact.
  UserCurrency::Ins()->Get("Dust")->AddValue(*BigNumber::Parse(vast), true);
  EXPECT_EQ(UserCurrency::Ins()->Get("Dust")->Value(), DBL_MAX);
  Restart();
  EXPECT_EQ(UserCurrency::Ins()->Get("Dust")->ValueString(),
            vast.substr(0, 371) + "100000000000000000000000000001");
}

TEST_F(RecordsTest, UnknownRewardsAreSkippedAndTheOthersPaidAndSaved) {
  // The two unknown rewards come first, so the payments after them show that the run goes on. Item
  // amounts are cut to whole numbers, 2.7 to 2, and the cash becomes 5 + 40.
  RewardHandler::Ins()->Apply(std::vector<RewardConfig>{{RewardType::Currency, 99, 1},
                                                        {RewardType::Item, 99, 1},
                                                        {RewardType::Item, 12, 2.7},
                                                        {RewardType::Currency, 1, 40}});
  EXPECT_THAT(Stored("UserCurrency"), HasSubstr("\"value\":45"));
  EXPECT_THAT(Stored("UserInventory"), HasSubstr(R"("id":12,"amount":2.0)"));
  EXPECT_THAT(logged, testing::Contains(HasSubstr("unknown Item 99")));
}

TEST_F(RecordsTest, TimersRunOnWhileTheAppIsClosed) {
  // Starting Once again does not lengthen it, so it lasts 60 seconds, while the expandable Stack
  // adds up to 120. After 90 seconds closed, Once is over and Stack has 30 left.
  for (const char* name : {"Once", "Once", "Stack", "Stack"}) UserTimer::Ins()->FindOrCreate(name)->Start();
  Clock().ShiftWallClock(90);
  Restart();
  const Ref<Timer> once = UserTimer::Ins()->FindOrCreate("Once"),
                   stack = UserTimer::Ins()->FindOrCreate("Stack");
  // The timers are handed to the listener before their state is read; for Once this settles that
  // its time ran out while the app was closed.
  TimerListener::Ins()->Listen(*once);
  TimerListener::Ins()->Listen(*stack);
  EXPECT_FALSE(once->Started);
  StepSeconds(29);
  EXPECT_TRUE(stack->Started);
  StepSeconds(2);
  EXPECT_FALSE(stack->Started);
}

TEST_F(RecordsTest, SettingsTakeOverridesAndNameWhatIsWrong) {
  // An override is a path of keys and list indices, then a value. The first changes one field
  // inside a list, the second is not JSON and is taken as text, and the third has a misspelt key
  // that the error must name.
  options.settingOverrides = {"CurrencySetting.currencies.0.initValue=70",
                              "GlobalSetting.iosAppId=plain text", "TimerSetting.timer=1"};
  Restart();
  EXPECT_EQ(UserCurrency::Ins()->Cash().Value(), 70);
  EXPECT_EQ(GlobalSetting::Ins().iosAppId, "plain text");
  EXPECT_THAT([] { TimerSetting::Ins(); }, testing::ThrowsMessage<ContentError>(
                                               HasSubstr("settings/TimerSetting.json: timer: unknown key")));

  options.contentFolders.clear();
  Restart();
  EXPECT_THAT([] { ItemSetting::Ins(); },
              testing::ThrowsMessage<ContentError>(HasSubstr("settings/ItemSetting.json: no such file")));
}

// The first check comes before the sound device, which a sound loaded then would go without for the run.
TEST_F(RecordsTest, OverriddenSettingsAreCheckedFirstWithoutTheirAssetsAndThenLoadedWhole) {
  // The entry is well formed but names a sound that does not exist, so the first check accepts it
  // and the full load fails on it.
  options.settingOverrides = {R"(SoundSetting.menuMusics=[{"id": 1, "audioClip": "Nowhere"}])"};
  Restart();
  EXPECT_NO_THROW(CheckSettingOverrides());
  EXPECT_THAT([] { LoadChangedSettings(); }, testing::ThrowsMessage<ContentError>(HasSubstr("Nowhere.wav")));

  // A value of the wrong type needs no asset to be found out, so the first check already refuses
  // it and names its place in the list.
  options.settingOverrides = {R"(SoundSetting.menuMusics=[{"id": "one"}])"};
  Restart();
  EXPECT_THAT([] { CheckSettingOverrides(); },
              testing::ThrowsMessage<ContentError>(HasSubstr("SoundSetting.json: menuMusics[0].id")));
}

TEST_F(RecordsTest, TheProfileAdvancesByStagesThenLevelsAndReportsEach) {
  BaseLevelConfigs<BaseLevelConfig<BaseStageConfig>, BaseStageConfig> table;
  auto& first = table.levels.emplace_back();
  first.level = 1;
  for (const int stage : {1, 2}) first.stages.emplace_back().stage = stage;
  BasicUserData& profile = *BasicUserData::Ins();
  std::string reports;
  ProfileProgress& progress = Engine::Local<ProfileProgress>();
  progress.onLevelComplete.Add(profile, [&](int level) { reports += fmt::format("level {}, ", level); });
  progress.onStageUp.Add(profile,
                         [&](int level, int stage) { reports += fmt::format("{}-{}, ", level, stage); });
  // The first step goes to stage 2. The second runs out of stages, so it reports level 2, the
  // level reached rather than the one finished, and then stage 1 of it. The third is past the
  // table's one level and reports level 3 alone.
  for (int step = 0; step < 3; ++step) profile.UpdateNextLevelStage(table);
  EXPECT_EQ(reports, "1-2, level 2, 2-1, level 3, ");
  EXPECT_THAT(Stored("BasicUserData"), HasSubstr(R"("level":3)"));
}

TEST_F(RecordsTest, AnItemsAttributesFollowItsKindAndKeepTheirValues) {
  ItemDefine kind("PlayerEvolution");
  kind.attributes = {
      {"Gone", AttributeType::Int}, {"Retyped", AttributeType::Int}, {"Kept", AttributeType::Int}};
  ItemConfig item("Knight", kind);
  // An Int attribute cuts the text 7.9 to 7.
  for (ObjectAttribute& attribute : item.attrs) attribute.SetValue("7.9");
  EXPECT_EQ(item.Attr("Kept")->ValueAsInt(), 7);

  kind.attributes = {{"Retyped", AttributeType::Float}, {"Kept", AttributeType::Int}};
  // Validate brings the item in line with the changed kind: Gone is dropped, Kept stays with its
  // value, and Retyped starts again from 0 because its type differs. What is kept comes first, so
  // Kept is at the front although the kind now lists it second.
  item.Validate(kind);
  EXPECT_EQ(item.attrs.size(), 2u);
  EXPECT_EQ(item.Attr("Kept"), &item.attrs.front());
  EXPECT_EQ(item.Attr("Kept")->ValueAsInt(), 7);
  EXPECT_EQ(item.Attr("Retyped")->ValueAsFloat(), 0);
  EXPECT_FALSE(item.Attr("Gone"));
}

}  // namespace
}  // namespace edgewise

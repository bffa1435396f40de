/*
 * Tests the backend client in three layers. The Backend fixture runs the game against a live
 * Socket.IO server, where results arrive in real time and have to be awaited before they are
 * checked. The ImportantMessages tests use no server and work on the message queue and its files,
 * which outlast a restart of the game. The FieldMapper tests need no game and convert payloads to
 * records and back. In the queue tests the amount of a coin message serves as its serial number,
 * so order, loss and repetition can be read from the amounts.
 */
#include <sys/stat.h>

#include "platform/network.h"
#include "services/backend/account_manager.h"
#include "services/backend/dictionary_utils.h"
#include "services/backend/extension_records.h"
#include "services/backend/log_config.h"
#include "services/backend/log_manager.h"
#include "services/backend/net_manager.h"
#include "services/backend/server_config.h"
#include "services/cloud/internet_connection_watcher.h"
#include "services/services_test.h"
#include "support/socket_io_server.h"

namespace edgewise::test {
namespace {

using namespace Qornet;
using testing::ElementsAre;

void LogCoins(int amount) {
  LogManager::LogResource("Source", "Upgrade", "PowerUp", "Coin", amount, 7);
}

// Looks the queue up on each call, so that after a relaunch the caller gets the queue of the
// current run.
MessageQueue& Queue() {
  return NetManager::Instance().queueImportantMessage;
}

// Needs a queue that holds at least one message.
int OldestAmount() {
  return Queue().Oldest()->Encode()["amount"];
}

/// The game and the real server.
class Backend : public ServicesTest {
 protected:
  // The server has to start first, because the address in the setting contains the port it was
  // given.
  Backend() {
    StartServer();
    deviceOptions.allowNetwork = true;
    options.settingOverrides.push_back("ServiceSetting.backendUri=\"" + server->Address() + "\"");
  }

  // May be called again to replace the server. The old one is destroyed first, and its recorded
  // connections and events and its prepared replies go with it.
  void StartServer() {
    // Frequent heartbeats, since they show the client what the server has read.
    server.emplace(SocketIoServerOptions{.port = port, .pingInterval = 100});
    // The first start asks for port 0 and learns the real one here. Later starts ask for the same
    // port, which keeps the address in the settings valid.
    port = server->Port();
  }
  // The client counts as online only after this reply; a bare connection is not enough. A server
  // started anew needs the call again.
  void GrantSessions() { server->ReplyTo("cs_init_session", "sc_init_session", {{"code", 42}}); }

  /// Simulated time passes no faster than real time here, so that no timeout overtakes the server.
  [[nodiscard]] bool Await(const std::function<bool()>& isDone) {
    // The game moves only when it is stepped, so each round of waiting advances it by one step of
    // a millisecond.
    return WaitUntil(isDone, [this] { Step(1, 0.001); });
  }
  [[nodiscard]] bool AwaitOnline(bool isOnline = true) {
    return Await([=] { return NetManager::Instance().IsOnline() == isOnline; });
  }
  // Waits for at least this many events. Tests that need an exact number or order compare the
  // records afterwards.
  [[nodiscard]] bool AwaitEvents(const std::string& event, std::size_t count) {
    return Await([&] { return server->Received(event).size() >= count; });
  }
  // Five simulated seconds in a single step take the client past its wait before reconnecting,
  // without spending them in real time.
  void SkipReconnectionDelay() { Step(1, 5); }

  void GoOnline() {
    // The reply must be prepared before the launch, since the client introduces itself as soon as
    // it is connected.
    GrantSessions();
    Launch();
    ASSERT_TRUE(AwaitOnline());
  }

  // Optional, so that a test can take the server down with reset() and bring it back with
  // StartServer().
  std::optional<SocketIoServer> server;
  int port = 0;
};

TEST_F(Backend, IntroducesTheDeviceOnEveryConnection) {
  GrantSessions();
  // Restart and BootInto are called separately here, so that the clock of the new run can be set
  // before the game connects.
  Restart();
  // Half an hour makes the rounding visible: -3.5 is sent as the time zone "-3", cut towards zero.
  Clock().SetUtcOffset(TimeSpan::FromHours(-3.5).ticks);
  BootInto("Empty");
  ASSERT_TRUE(AwaitOnline());
  Json query{{"EIO", "4"},       {"transport", "websocket"}, {"version", "1.0.0"}, {"platform", "android"},
             {"timezone", "-3"}, {"language", "English"},    {"code", "-1"}};
  EXPECT_EQ(server->Connections().at(0)["query"], query);

  Json hello = server->Received("cs_init_session").at(0);
  // The client's time is local: UTC less 12,600,000 ms for the 3.5 hours. A minute of tolerance
  // covers the running clock.
  EXPECT_NEAR(hello["clientTime"], platform::UnixMilliseconds(Clock().UtcTicks()) - 3.5 * 3'600'000, 60'000);
  hello.erase("clientTime");
  EXPECT_EQ(hello, Json::parse(R"({"code": -1, "gameId": "games.edgewise.duel", "deviceId": "UnSupported",
      "platform": "android", "appVersion": "1.0.0", "deviceName": "Test device", "deviceOS": "Headless 1.0"})"));

  server->DropClients();
  ASSERT_TRUE(AwaitOnline(false));
  Step();
  SkipReconnectionDelay();
  ASSERT_TRUE(AwaitOnline());
  // A reconnection names the first connection as its session. Its query still has the code -1,
  // although the introduction that follows already sends the granted 42.
  query["session"] = server->Connections().at(0)["id"];
  EXPECT_EQ(server->Connections().at(1)["query"], query);
  EXPECT_EQ(server->Received("cs_init_session").at(1)["code"], 42);

  Restart();
  platform::FixedDeviceOf(*device).advertisingId = "reset-id";
  BootInto("Empty");
  ASSERT_TRUE(AwaitOnline());
  // The next run has kept the code, and now the query carries it too.
  EXPECT_EQ(server->Connections().at(2)["query"]["code"], "42");
  EXPECT_EQ(server->Received("cs_init_session").at(2)["deviceId"], "reset-id");
}

TEST_F(Backend, NamesTheSystemLanguageInEnglish) {
  // The region decides between the two Chinese names, an encoding suffix makes no difference, the
  // locale "C" counts as English, and an unknown code gives "Unknown".
  const std::pair<const char*, const char*> kCases[] = {
      {"bg_BG.UTF-8", "Bulgarian"},
      {"ca_ES", "Catalan"},
      {"ae", "Avestan"},
      {"bh_IN", "Bihari"},
      {"sk_SK.UTF-8", "Slovak"},
      {"zh_CN.UTF-8", "Chinese Simplified"},
      {"zh_TW.UTF-8", "Chinese Traditional"},
      {"zh_HK", "Chinese Traditional"},
      {"nb_NO.UTF-8", "Norwegian"},
      {"C", "English"},
      {"xx_XX", "Unknown"},
  };
  /// Gives the process its own LANG back, however the test ends.
  struct KeptLanguage {
    // The text is copied, because the pointer from getenv may become invalid once setenv changes
    // the variable. An empty optional means that LANG was not set, and the destructor then unsets
    // it.
    std::optional<std::string> value = getenv("LANG") ? std::optional(getenv("LANG")) : std::nullopt;
    ~KeptLanguage() { value ? setenv("LANG", value->c_str(), 1) : unsetenv("LANG"); }
  } const keptLanguage;
  options.settingOverrides.push_back(
      fmt::format(R"(ServiceSetting.probeUri="http://127.0.0.1:{}/status/200")", port));
  for (const auto& [locale, name] : kCases) {
    setenv("LANG", locale, 1);
    Restart();
    // The desktop device replaces the test device after the restart and before the boot, and after
    // LANG has been set for this case.
    device->device = platform::OpenDesktopDevice();
    BootInto("Empty");
    // No session is granted in this test, so it waits for the connection itself; the language is
    // already part of its query.
    ASSERT_TRUE(Await([&] { return server->Connections().size() == 1; }));
    EXPECT_EQ(server->Connections()[0]["query"]["language"], std::string(name)) << locale;
    // A new server starts with no connections, so the next case can again wait for exactly one.
    StartServer();
  }
}

TEST_F(Backend, SendsEachLogWithItsExactKeys) {
  GoOnline();
  LogManager::LogLevel(5, LevelDifficulty::Hard, 31, PassLevelStatus::FailAfterPassed, "round_2");
  LogCoins(100);
  LogManager::LogAds("s", AdsType::RewardedVideo, "id", "source", "name", "revive", 3);
  LogManager::UpdateLogAds("s", AdsStatus::Success);
  // Five billion does not fit into 32 bits, so the duration must be carried as a wider integer.
  LogManager::LogTimeLoadGame(5'000'000'000, 2);
  LogManager::LogInApp("gems", "t1", "secret-token", "EUR", "1.99", "shop", 4);
  LogManager::LogSessionMode("duel", 10, 20, 10, 6);
  // Nothing is set in this record. Its fields are expected as null, not as empty text or left out.
  CSUpdateAdLog().Send(false);
  // Difficulty, status, flow type, item type and item id arrive in lower case, while the currency
  // and the ad's type and status keep their capitals.
  const Json expected = Json::parse(R"([
    ["cs_level_log", {"level": 5, "difficulty": "hard", "duration": 31, "status": "failafterpassed",
                      "where": "round_2"}],
    ["cs_resource_log", {"flowType": "source", "itemType": "upgrade", "itemId": "powerup", "currency": "Coin",
                         "amount": 100, "level": 7}],
    ["cs_ad_log", {"sessionId": "s", "type": "RewardedVideo", "adId": "id", "adSource": "source",
                   "adName": "name", "adWhere": "revive", "level": 3}],
    ["cs_update_ad_log", {"sessionId": "s", "status": "Success"}],
    ["cs_load_game_log", {"timeLoadGame": 5000000000, "level": 2}],
    ["cs_inapp_log", {"productId": "gems", "transactionId": "t1", "purchaseToken": "secret-token",
                      "currencyCode": "EUR", "price": "1.99", "where": "shop", "level": 4}],
    ["cs_session_mode_log", {"mode": "duel", "startTime": 10, "endTime": 20, "duration": 10,
                             "maxPassedLevel": 6}],
    ["cs_update_ad_log", {"sessionId": null, "status": null}]])");

  // The second cs_update_ad_log is the last message sent, and a connection delivers in order, so
  // its arrival means that the others are there.
  ASSERT_TRUE(AwaitEvents("cs_update_ad_log", 2));
  Json received;
  for (Json report : server->Events()) {
    // Erasing returns the number of keys removed, so this also checks that the event has a
    // clientTime, the introduction included.
    EXPECT_EQ(report["data"].erase("clientTime"), 1);
    if (report["event"] != "cs_init_session")
      received.push_back(Json::array({report["event"], report["data"]}));
  }
  EXPECT_EQ(received, expected);
  // The key appears in the log once, but its value must not appear.
  EXPECT_EQ(TimesLogged("purchaseToken"), 1);
  EXPECT_EQ(TimesLogged("secret-token"), 0);
}

TEST_F(Backend, ObeysTheServer) {
  GoOnline();
  server->Emit("sc_remote_config", {{"mapKeyValue", {{"speed", 2}}}});
  // Switches that the message does not name are turned off: only logResource is sent, and ads and
  // levels are no longer logged afterwards.
  server->Emit("sc_client_config", {{"logResource", true}, {"unknown", 1}});
  ASSERT_TRUE(Await([] { return !LogConfig::Current().LogAds; }));
  EXPECT_EQ(device->preferences->GetString(Qornet::RemoteConfigManager::REMOTE_CONFIG_KEY), "{}");

  LogManager::UpdateLogAds("s", AdsStatus::Fail);
  LogManager::LogLevel(1, LevelDifficulty::Easy, 1, PassLevelStatus::Pass, "");
  LogCoins(1);
  ASSERT_TRUE(AwaitEvents("cs_resource_log", 1));
  // The introduction and the coins. The coins were logged last, so their arrival shows that the ad
  // update and the level before them were not sent.
  EXPECT_EQ(server->Events().size(), 2);
  EXPECT_EQ(TimesLogged("Server Config Turn Off Log Ads"), 1);
  EXPECT_EQ(TimesLogged("Server Config Turn Off Log Level"), 1);

  server->Emit("sc_force_close", Json::object());
  EXPECT_TRUE(Await([&] { return engine->HasQuit(); }));
}

TEST_F(Backend, SkipsPayloadsOfTheWrongShapeAndGoesOn) {
  GoOnline();
  // Eleven payloads, each expected to give one "Skipped sc_" line. 4294967296 is 2^32 and would
  // become 0 if it were cut to 32 bits; 1e30 is beyond any integer type.
  const Json bad = Json::parse(R"([
    ["sc_init_session", {"code": "seven"}], ["sc_init_session", {"code": 1e30}],
    ["sc_init_session", {"code": 4294967296}], ["sc_init_session", {"code": null}], ["sc_init_session", [1]],
    ["sc_client_config", {"logAd": false, "logLevel": {}}], ["sc_client_config", "off"],
    ["sc_remote_config", {"mapKeyValue": 3}], ["sc_remote_config", {"remoteConfigData": []}],
    ["sc_force_close", {"message": []}], ["sc_force_close", 0]])");
  for (const Json& event : bad) server->Emit(event[0], event[1]);
  ASSERT_TRUE(Await([&] { return TimesLogged("Skipped sc_") == std::ssize(bad); }));
  EXPECT_EQ(AccountManager::Instance().Code(), 42);
  // One of the skipped payloads has logAd false beside a malformed logLevel. Nothing of a skipped
  // payload takes effect.
  EXPECT_TRUE(LogConfig::Current().LogAds);

  // An empty object is valid, unlike a code of null: the missing code becomes 0 and does not stay
  // 42.
  server->Emit("sc_init_session", Json::object());
  EXPECT_TRUE(Await([] { return AccountManager::Instance().Code() == 0; }));
  // Still the first connection, so none of the payloads broke the link.
  EXPECT_EQ(server->Connections().size(), 1);
}

TEST_F(Backend, ImportantMessagesOutliveTheGameAndTheServerAndArriveOnceInOrder) {
  GoOnline();
  server.reset();
  ASSERT_TRUE(AwaitOnline(false));
  LogCoins(1);
  // No step lies between logging and this line, so the simulated clock gives the same time. The
  // end of the test compares it to show that a message keeps the time of its logging, even through
  // a relaunch and a late delivery.
  const auto firstStamp = platform::UnixMilliseconds(DateTime::Now().ticks);
  // A level log is not an important message: while offline it is reported and dropped, so it must
  // be missing at the end.
  LogManager::LogLevel(1, LevelDifficulty::Easy, 1, PassLevelStatus::Pass, "");
  EXPECT_EQ(TimesLogged("TarvelSDK: Not online"), 1);
  Launch();
  LogCoins(2);

  // Connected, but not yet granted a session.
  StartServer();
  SkipReconnectionDelay();
  ASSERT_TRUE(AwaitEvents("cs_init_session", 1));
  LogCoins(3);
  // A connection without a session sends nothing from the queue: 1 from the first run and 2 and 3
  // from this one are all waiting.
  EXPECT_EQ(Queue().Size(), 3);
  server->Emit("sc_init_session", {{"code", 42}});
  ASSERT_TRUE(AwaitEvents("cs_resource_log", 3));
  ASSERT_TRUE(Await([] { return Queue().Size() == 0; }));

  // Another run on the same server. Had the confirmed messages remained in the file, they would
  // show up as repeats before the 4.
  GoOnline();
  LogCoins(4);
  ASSERT_TRUE(AwaitEvents("cs_resource_log", 4));
  std::vector<int> amounts;
  for (const Json& data : server->Received("cs_resource_log")) amounts.push_back(data["amount"]);
  EXPECT_THAT(amounts, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(server->Received("cs_resource_log")[0]["clientTime"], firstStamp);
  EXPECT_TRUE(server->Received("cs_level_log").empty());
}

TEST_F(Backend, ImportantMessagesThatALostLinkWasCarryingAreSentAgain) {
  constexpr int kQueued = 482;
  for (int amount = 0; amount < kQueued; ++amount) LogCoins(amount);
  GrantSessions();
  server->CutAt("cs_resource_log");
  Launch();
  ASSERT_TRUE(AwaitEvents("cs_resource_log", 1));
  ASSERT_TRUE(Await([&] { return server->Reports("disconnect").size() == 1; }));
  EXPECT_EQ(server->Reports("disconnect")[0]["reason"], "transport close");
  // The server may have read some messages before the cut, but the client has no confirmation of
  // them, so its file still holds all 482.
  const std::size_t receivedBeforeTheCut = server->Received("cs_resource_log").size();
  EXPECT_EQ(JsonLines(MessageQueue::kFileName).size(), kQueued);

  SkipReconnectionDelay();
  // The whole queue goes again. If one message was read before the cut, the total becomes 1 + 482
  // = 483.
  ASSERT_TRUE(AwaitEvents("cs_resource_log", receivedBeforeTheCut + kQueued));
  const std::string healthy = server->Connections().at(1)["id"];
  int expected = 0;
  for (const Json& report : server->Events()) {
    // Only the second connection is examined, since the amounts repeat across the two. On it they
    // must run from 0 to 481 without a gap.
    if (report["id"] == healthy && report["event"] == "cs_resource_log") {
      ASSERT_EQ(report["data"]["amount"], expected++);
    }
  }
  EXPECT_EQ(expected, kQueued);
  EXPECT_TRUE(Await([] { return Queue().Size() == 0; }));
  EXPECT_TRUE(JsonLines(MessageQueue::kFileName).empty());
}

TEST_F(Backend, AFullQueueArrivesWhole) {
  // These are logged before the launch, so they reach the server by way of the queue's file.
  // Filling it exactly to its capacity must drop nothing.
  for (std::size_t i = 0; i < MessageQueue::kCapacity; ++i) LogCoins(i);
  GoOnline();
  ASSERT_TRUE(AwaitEvents("cs_resource_log", MessageQueue::kCapacity));
  int expected = 0;
  for (const Json& data : server->Received("cs_resource_log")) ASSERT_EQ(data["amount"], expected++);
}

TEST_F(Backend, ProbesTheConfiguredPageEveryFiveMinutes) {
  options.settingOverrides.push_back(
      fmt::format(R"(ServiceSetting.probeUri="http://127.0.0.1:{}/status/200")", port));
  Launch();
  const auto watcher = InternetConntectionWatcher::Ins();
  EXPECT_TRUE(watcher->HasCheckNetworkDone());
  EXPECT_FALSE(watcher->HasInternet());

  platform::FixedDeviceOf(*device).reachability = platform::Reachability::CarrierData;
  // One second more than five minutes, so that the next regular probe is due.
  Step(1, 301);
  ASSERT_TRUE(Await([&] { return watcher->HasInternet(); }));

  server.reset();
  std::optional<bool> answer;
  // The device still reports carrier data, so a negative answer must come from the page that no
  // longer responds. The optional tells a false answer from one that has not come yet.
  watcher->CheckInternetImmediately([&](bool hasInternet) { answer = hasInternet; });
  ASSERT_TRUE(Await([&] { return answer.has_value(); }));
  EXPECT_FALSE(*answer);
}

using ImportantMessages = ServicesTest;

TEST_F(ImportantMessages, AFullQueueDropsItsOldestKeepsItsFileWithinTheCapAndSaysHowManyOnce) {
  log::SetEnabled(false);
  for (int amount = 1; amount <= 3000; ++amount) {
    LogCoins(amount);
    // From 2250 on, messages have been dropped, and the file must stay within the cap then too,
    // not only after the next start.
    if (amount % 250 == 0) {
      ASSERT_LE(JsonLines(MessageQueue::kFileName).size(), MessageQueue::kCapacity) << amount;
    }
  }
  log::SetEnabled(true);
  EXPECT_EQ(TimesLogged("oldest were dropped"), 0);
  Launch();
  // 3000 messages less the 2000 that fit make 1000 dropped, and the oldest left is 1001. The drops
  // happened with the log off and are reported as one sum at the launch.
  EXPECT_EQ(TimesLogged("its 1000 oldest were dropped, as it holds at most 2000"), 1);
  EXPECT_EQ(Queue().Size(), 2000);
  EXPECT_EQ(OldestAmount(), 1001);

  // As an earlier version left it.
  std::string overFull;
  for (int amount = 1; amount <= 2100; ++amount) {
    overFull += fmt::format(R"(["cs_resource_log", {{"amount": {}}}])"
                            "\n",
                            amount);
  }
  device->files->Replace(MessageQueue::kFileName, overFull);
  Launch();
  // Loading cuts the file itself back to the cap: of 2100 lines the first 100 go, and 101 becomes
  // the oldest.
  EXPECT_EQ(JsonLines(MessageQueue::kFileName).size(), MessageQueue::kCapacity);
  EXPECT_EQ(OldestAmount(), 101);
  Restart();
  EXPECT_EQ(TimesLogged("its 100 oldest were dropped"), 1);
}

// Two are on their way as the connection's events 7 and 8 when the server shows that it has read event 7.
TEST_F(ImportantMessages, OnlyWhatTheServerHasReadLeavesAndTheRestGoesAgain) {
  for (int amount = 1; amount <= 3; ++amount) LogCoins(amount);
  MessageQueue& queue = Queue();
  // Marks the oldest unsent message each time, so amount 1 gets ticket 7, amount 2 gets ticket 8,
  // and amount 3 stays unsent.
  for (const std::uint64_t ticket : {7, 8}) queue.MarkSent(ticket);
  // Confirms everything up to the given number. 6 lies below both tickets, so nothing leaves; 7
  // releases amount 1.
  queue.Confirm(6);
  ASSERT_EQ(queue.Size(), 3);
  queue.Confirm(7);
  ASSERT_EQ(queue.Size(), 2);
  EXPECT_EQ(OldestAmount(), 2);
  EXPECT_EQ(JsonLines(MessageQueue::kFileName).size(), 2);

  // The link is lost before the server reads the next: it goes again, and then the one after it.
  queue.ForgetSent();
  EXPECT_EQ(queue.NextUnsent()->Encode()["amount"], 2);
  // A new connection numbers its events afresh, so tickets may start low again.
  queue.MarkSent(1);
  EXPECT_EQ(queue.NextUnsent()->Encode()["amount"], 3);
}

TEST_F(ImportantMessages, ADamagedFileIsSetAsideAndItsWholeMessagesKept) {
  const std::string whole = R"(["cs_resource_log", {"amount": 1}])"
                            "\n";
  // In order: bytes that are not JSON, a line broken off, an event that does not belong in this
  // queue, a field of the wrong type, and brackets nested 100,000 deep.
  const std::string damages[] = {"\xff\x01 garbage", R"(["cs_resource_log", {"amo)",
                                 R"(["cs_force_close", {}])", R"(["cs_ad_log", {"level": []}])",
                                 std::string(100'000, '[')};
  int asideNumber = 0;
  for (const std::string& damage : damages) {
    Restart();
    device->files->Replace(MessageQueue::kFileName, whole + damage);
    // Logging is the first use of the queue after the restart, and the file is read then, which is
    // why it could be replaced just before.
    LogCoins(2);
    EXPECT_EQ(device->files->Read(fmt::format("damaged/ImportantMessage.{}", ++asideNumber)), whole + damage);
    // The whole message from the damaged file and the new one.
    EXPECT_EQ(JsonLines(MessageQueue::kFileName).size(), 2);
    EXPECT_EQ(OldestAmount(), 1);
  }
  EXPECT_EQ(TimesLogged("The queue of messages for the backend is damaged. Some of its lines"), asideNumber);
}

TEST_F(ImportantMessages, SomethingOtherThanAFileInTheirPlaceIsSetAsideAtTheStart) {
  // Opening a FIFO for reading can block until a writer appears, so the queue has to recognise the
  // kind of file before it reads.
  ASSERT_EQ(mkfifo((data.Path() / MessageQueue::kFileName).c_str(), 0600), 0);
  // Added after the fixture's showLog=true, and the later override wins.
  options.settingOverrides.push_back("GlobalSetting.showLog=false");
  Launch();
  EXPECT_FALSE(log::IsEnabled());
  // The report must appear although this run has its log switched off.
  EXPECT_EQ(TimesLogged("it is not a regular file. It is kept as"), 1);
  EXPECT_TRUE(std::filesystem::is_fifo(data.Path() / "damaged/ImportantMessage.1"));
  LogCoins(1);
  EXPECT_EQ(JsonLines(MessageQueue::kFileName).size(), 1);
}

// The file refuses writing while the folder takes it, as under a read-only mount of the file alone.
TEST_F(ImportantMessages, AFileThatRefusesWritingGivesWayToAnotherAndTheQueueOutlivesTheRun) {
  options.settingOverrides.push_back("GlobalSetting.showLog=false");
  Launch();
  LogCoins(1);
  const auto file = data.Path() / MessageQueue::kFileName;
  std::filesystem::remove(file);
  // A folder under the file's name makes writing to it fail.
  std::filesystem::create_directory(file);
  LogCoins(2);
  // Further attempts to save must not repeat the warning, so one line is expected after three
  // messages.
  NetManager::Instance().PushQueue();
  LogCoins(3);
  EXPECT_EQ(TimesLogged("ImportantMessage cannot be written, so the messages for the backend wait in"), 1);
  // The substitute file receives the whole queue, including the message first saved in the
  // original.
  EXPECT_EQ(JsonLines(MessageQueue::kMovedFileName).size(), 3);

  // Neither can be written: the queue still serves this run.
  std::filesystem::remove(data.Path() / MessageQueue::kMovedFileName);
  std::filesystem::create_directory(data.Path() / MessageQueue::kMovedFileName);
  LogCoins(4);
  // With both places blocked, the queue lives in memory alone. The next message finds the
  // substitute free again, and saving then covers all five.
  EXPECT_EQ(Queue().Size(), 4);
  std::filesystem::remove(data.Path() / MessageQueue::kMovedFileName);
  LogCoins(5);

  // The next runs take the queue up, and back into its own file once that can be written again.
  Launch();
  EXPECT_EQ(Queue().Size(), 5);
  // One warning per affected run: the second launch adds its own, and the third, after the folder
  // is gone, adds none.
  EXPECT_EQ(TimesLogged("cannot be written"), 2);
  std::filesystem::remove(file);
  Launch();
  EXPECT_EQ(OldestAmount(), 1);
  EXPECT_EQ(JsonLines(MessageQueue::kFileName).size(), 5);
  EXPECT_FALSE(device->files->Exists(MessageQueue::kMovedFileName));
  EXPECT_EQ(TimesLogged("cannot be written"), 2);
}

struct Prize {
  MessageText name;
  float chance = 0;
  EDGEWISE_FIELDS(Prize, (), name, chance)
};

struct Offer {
  bool isOn = false;
  std::string label;
  std::vector<int> prices;
  std::vector<Prize> prizes;
  std::optional<Prize> best;
  EDGEWISE_FIELDS(Offer, (), isOn, label, prices, prizes, best)
};

TEST(FieldMapper, ConvertsValuesAndLeavesOutAbsentRecords) {
  Offer offer;
  // Values are converted to the type of the field: "True" to true, 7 to "7", and "1", 2.0 and true
  // to 1, 2 and 1. The unknown key is ignored. In the result an unset MessageText becomes null,
  // while the empty optional record is left out.
  DictionaryUtils::Decode(offer, Payload::parse(R"({"isOn": "True", "label": 7, "prices": ["1", 2.0, true],
                                                    "prizes": [{"chance": "0.5"}], "extra": 1})"));
  EXPECT_EQ(DictionaryUtils::encode(offer),
            Payload::parse(R"({"isOn": true, "label": "7", "prices": [1, 2, 1],
                                                               "prizes": [{"name": null, "chance": 0.5}]})"));
}

// Decodes into a fresh record, so a key that the payload lacks comes back with the field's
// default. A PayloadError passes through to the caller.
template <class Record>
Payload RoundTrip(const Payload& payload) {
  Record record;
  DictionaryUtils::Decode(record, payload);
  return DictionaryUtils::encode(record);
}

TEST(FieldMapper, CarriesTheExtensionRecords) {
  // The number 1 is taken as true, the missing whitelist comes back as false, and the unknown key
  // disappears.
  EXPECT_EQ(RoundTrip<ExtServerData>({{"blacklist", true}, {"reset", 1}, {"extra", 2}}),
            Payload({{"blacklist", true}, {"whitelist", false}, {"reset", true}}));
  EXPECT_EQ(RoundTrip<ExtServerData>({{"whitelist", true}}),
            Payload({{"blacklist", false}, {"whitelist", true}, {"reset", false}}));
  EXPECT_THROW(RoundTrip<ExtServerData>({{"reset", Payload::array()}}), PayloadError);
  const Payload anything = {{"id", 7}};
  // These three records give back nothing of what they are handed, so the result is an empty
  // object and not null.
  EXPECT_EQ(RoundTrip<ExtClientData>(anything), Payload::object());
  EXPECT_EQ(RoundTrip<ExtConfigData>(anything), Payload::object());
  EXPECT_EQ(RoundTrip<ExtEvents>(anything), Payload::object());
}

}  // namespace
}  // namespace edgewise::test

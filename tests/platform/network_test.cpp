/*
 * Runs the Socket.IO client and the HTTP probe against servers on this machine, and against a
 * transport that reaches nothing. Data travels in real time, while delays and timeouts follow a
 * simulated clock that moves only when a test advances it. Open makes a client whose connection
 * events are gathered in a list, PollUntil drives the platform until a condition holds, and the
 * tests compare the list with the expected order. A test that swaps the network does so before it
 * opens a client on it.
 */
#include "platform/network.h"

#include <gmock/gmock.h>

#include "platform/headless.h"
#include "support/captured_log.h"
#include "support/socket_io_server.h"
#include "support/temp_folder.h"

namespace edgewise::platform {
namespace {

using enum ConnectionEvent;
using Json = nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class NetworkTest : public testing::Test {
 protected:
  void Open(const std::string& address, SocketIoOptions options = {}) {
    // The old client is replaced before the lists are cleared, so anything it reports on its way
    // out does not show up among the new events. The handlers are in place before the connection
    // opens, so none of its events is missed.
    client = platform.network->MakeSocketIo(address, std::move(options));
    events.clear();
    lastReason.clear();
    for (const auto event :
         {Connect, Disconnect, Error, Reconnecting, ReconnectAttempt, Reconnect, ReconnectFailed}) {
      client->On(event, [this, event](const std::string& reason) {
        events.push_back(event);
        if (!reason.empty()) lastReason = reason;
      });
    }
    client->Open();
  }

  // With secondsPerPoll at 0 the simulated clock stands still and no timeout can run out. A peer
  // that stays silent needs a positive value, or the wait gets nowhere.
  bool PollUntil(const std::function<bool()>& isDone, double secondsPerPoll = 0) {
    return test::WaitUntil(isDone, [&] {
      clock.Advance(secondsPerPoll);
      platform.Poll();
    });
  }
  // Waits for at least this many events; tests that care about extra ones compare the whole list
  // afterwards.
  bool AwaitEvents(std::size_t count, double secondsPerPoll = 0) {
    return PollUntil([&] { return events.size() >= count; }, secondsPerPoll);
  }

  std::string Probe(const std::string& address, double secondsPerPoll = 0) {
    std::optional<std::string> result;
    platform.network->Probe(address, [&](const std::string& error) { result = error; });
    // The answer must come from a later poll and not from within the call. An empty string means
    // success.
    EXPECT_FALSE(result);
    EXPECT_TRUE(PollUntil([&] { return result.has_value(); }, secondsPerPoll));
    return result.value();
  }

  // Members go in reverse order: the client before the platform it came from, and the platform
  // before the folder that holds its data.
  test::TempFolder folder;
  Platform platform = MakeHeadlessPlatform({.dataDir = folder.Path(), .allowNetwork = true});
  SimulatedClock& clock = SimulatedClockOf(platform);
  std::shared_ptr<SocketIoClient> client;
  std::vector<ConnectionEvent> events;
  std::string lastReason;
};

TEST_F(NetworkTest, ExchangesEventsAndAnswersHeartbeats) {
  test::SocketIoServer server({.pingInterval = 20});
  server.ReplyTo("hello", "welcome", {{"code", 7}});
  // The & and = inside the value have to be escaped, or the server would see a second parameter x.
  Open(server.Address(), {.query = {{"language", "Norsk bokmål&x=1"}}});
  Json welcome;
  client->On("welcome", [&](const Json& argument) { welcome = argument; });
  EXPECT_FALSE(client->Emit("early", {}));
  ASSERT_TRUE(AwaitEvents(1));

  EXPECT_TRUE(client->Emit("hello", {{"name", "å"}}));
  ASSERT_TRUE(PollUntil([&] { return !welcome.is_null(); }));
  EXPECT_EQ(welcome, Json({{"code", 7}}));
  EXPECT_THAT(server.Received("hello"), ElementsAre(Json({{"name", "å"}})));
  EXPECT_EQ(server.Connections()[0]["query"]["language"], "Norsk bokmål&x=1");
  EXPECT_EQ(server.Connections()[0]["id"], client->Id());

  for (int beat = 0; beat < 4; ++beat) {
    const std::size_t heard = server.Reports("heartbeat").size();
    // Waits for two more heartbeats, as the first may already have been under way when they were
    // counted. The four jumps of 15 add up to 60 seconds, which a client that ignored heartbeats
    // would not outlast.
    ASSERT_TRUE(PollUntil([&] { return server.Reports("heartbeat").size() > heard + 1; }));
    clock.Advance(15);
  }
  EXPECT_THAT(events, ElementsAre(Connect));
}

TEST_F(NetworkTest, WhatWasEmittedStillGoesOutAtQuit) {
  test::SocketIoServer server;
  Open(server.Address());
  ASSERT_TRUE(AwaitEvents(1));
  std::vector<Json> sent;
  for (int i = 0; i < 500; ++i) client->Emit("count", sent.emplace_back(i));
  // Drops the client right after 500 emits, with no poll between, so dropping it has to send what
  // is queued and then close. Code 1000 is the normal WebSocket closure.
  client.reset();
  ASSERT_TRUE(test::WaitUntil([&] { return !server.CloseCodes().empty(); }));
  EXPECT_EQ(server.Received("count"), sent);
  EXPECT_EQ(server.Reports("disconnect").at(0)["reason"], "client namespace disconnect");
  EXPECT_THAT(server.CloseCodes(), ElementsAre(1000));
}

TEST_F(NetworkTest, TellsWhatTheServerHasRead) {
  test::SocketIoServer server({.pingInterval = 20});
  Open(server.Address());
  std::vector<std::uint64_t> reads;
  client->OnDelivered([&](std::uint64_t read) { reads.push_back(read); });
  ASSERT_TRUE(AwaitEvents(1));
  for (int i = 0; i < 3; ++i) client->Emit("count", i);
  EXPECT_EQ(client->Emitted(), 3);
  ASSERT_TRUE(PollUntil([&] { return !reads.empty(); }));
  EXPECT_THAT(reads, ElementsAre(3));
  EXPECT_EQ(server.Received("count").size(), 3);

  // What a lost connection was carrying is not counted on the next one.
  server.DropClients();
  // Three events are Connect, Disconnect and Reconnecting. The 5 seconds outlast the first delay,
  // and ReconnectAttempt, Connect and Reconnect make six.
  ASSERT_TRUE(AwaitEvents(3));
  clock.Advance(5);
  ASSERT_TRUE(AwaitEvents(6));
  EXPECT_EQ(client->Emitted(), 0);
  client->Emit("count", 3);
  ASSERT_TRUE(PollUntil([&] { return reads.size() == 2; }));
  // The count starts again with the connection: 1 and not 4.
  EXPECT_THAT(reads, ElementsAre(3, 1));
}

TEST_F(NetworkTest, ComesBackAfterARestartButNotAfterADismissal) {
  std::optional<test::SocketIoServer> server(std::in_place);
  // The second server takes the same port, since the client goes on trying the address it was
  // given.
  const int port = server->Port();
  Open(server->Address());
  ASSERT_TRUE(AwaitEvents(1));
  // Set while connected, this goes out with the next connection, where the second server finds it.
  client->SetQuery("session", "first");
  server.reset();
  ASSERT_TRUE(AwaitEvents(3));
  EXPECT_FALSE(client->Emit("lost", {}));

  server.emplace(test::SocketIoServerOptions{.port = port});
  clock.Advance(1.5);
  ASSERT_TRUE(AwaitEvents(6));
  server->DismissClients();
  ASSERT_TRUE(AwaitEvents(7));
  // A client that the server dismissed must not try again, however long it waits.
  clock.Advance(60);
  platform.Poll();
  EXPECT_THAT(events, ElementsAre(Connect, Disconnect, Reconnecting, ReconnectAttempt, Connect, Reconnect,
                                  Disconnect));
  EXPECT_EQ(server->Connections()[0]["query"]["session"], "first");
}

TEST_F(NetworkTest, StaysAwayOnceTheServerRefusesIt) {
  test::SocketIoServer server;
  server.Refuse("Not welcome");
  Open(server.Address());
  ASSERT_TRUE(AwaitEvents(1));
  // Sixty single seconds, each with a poll, so that a retry planned for any of them would show.
  for (int second = 0; second < 60; ++second) {
    clock.Advance(1);
    platform.Poll();
  }
  EXPECT_THAT(events, ElementsAre(Error));
  EXPECT_EQ(lastReason, "The server refused the connection");
  EXPECT_EQ(server.Reports("attempt").size(), 1);

  // An empty reason lifts the refusal. The client stays away only on its own account; an explicit
  // Open still connects.
  server.Refuse("");
  client->Open();
  EXPECT_TRUE(AwaitEvents(2));
  EXPECT_EQ(events.back(), Connect);
}

TEST_F(NetworkTest, BacksOffToFiveSecondsAndGivesUpWhenTold) {
  platform.network = std::make_unique<Network>(MakeOfflineTransport(), clock);
  Open("ws://127.0.0.1:12244/publish/", {.reconnectionAttempts = 6});
  // The delay doubles from 1 second, varies by half either way and is cut off at 5. The third is 4
  // give or take 2, so 2 to 5, and the fourth 8 give or take 4, so 4 to 5; from the fifth on even
  // the shortest is above 5.
  const std::pair<double, double> kDelays[] = {{0.5, 1.5}, {1, 3}, {2, 5}, {4, 5}, {5, 5}, {5, 5}};
  for (const auto& [shortest, longest] : kDelays) {
    ASSERT_TRUE(PollUntil([&] { return !events.empty() && events.back() == Reconnecting; }));
    const double start = clock.Seconds();
    // Steps of 0.125 divide every bound evenly, so noticing a delay at the next poll cannot push
    // it past its upper bound.
    ASSERT_TRUE(AwaitEvents(events.size() + 1, 0.125));
    EXPECT_GE(clock.Seconds() - start, shortest);
    EXPECT_LE(clock.Seconds() - start, longest);
  }
  platform.Poll();
  EXPECT_EQ(events.back(), ReconnectFailed);
}

TEST_F(NetworkTest, AHandlerMayCloseAndDropItsClient) {
  test::SocketIoServer server;
  server.ReplyTo("hello", "bye", {});
  // The second reply reaches a client that its handler has already dropped, so it must not be
  // delivered.
  server.ReplyTo("hello", "bye", {});
  Open(server.Address());
  int calls = 0;
  client->On("bye", [&](const Json&) {
    ++calls;
    // The pointer leaves the fixture first and dies at the end of this statement, so the client is
    // destroyed while its own handler runs.
    std::exchange(client, nullptr)->Close();
  });
  ASSERT_TRUE(AwaitEvents(1));
  client->Emit("hello", {});
  ASSERT_TRUE(PollUntil([&] { return !server.Reports("disconnect").empty(); }));
  EXPECT_EQ(calls, 1);
}

TEST_F(NetworkTest, OutlastsBadPeers) {
  enum Outcome { kNeverJoins, kIsRefused, kIsLost, kGoesOn };
  const struct {
    const char* name;
    Outcome outcome;
    // Set for peers that are given up only after a time limit. The others have to be found out
    // while the simulated clock stands still.
    bool takesATimeout = false;
  } kPeers[] = {
      {"mute", kNeverJoins, true},
      {"notHttp", kNeverJoins},
      {"noUpgrade", kNeverJoins},
      {"silentAfterUpgrade", kNeverJoins, true},
      {"silentAfterOpen", kNeverJoins, true},
      {"wrongHandshake", kNeverJoins},
      {"wrongWelcome", kNeverJoins},
      {"refusal", kIsRefused},
      {"silentAfterJoin", kIsLost, true},
      {"garbageFrames", kIsLost},
      {"invalidUtf8", kIsLost},
      {"oversizedFrame", kIsLost},
      {"resetInMidFrame", kIsLost},
      {"pingFlood", kIsLost, true},
      {"garbagePackets", kGoesOn},
      {"wrongTypes", kGoesOn},
      {"deepNesting", kGoesOn},
      {"eventFlood", kGoesOn},
  };
  const test::CapturedLog log;
  const test::Peer server("bad_server.js");
  for (const auto& peer : kPeers) {
    SCOPED_TRACE(peer.name);
    // The path tells the one server which kind of bad peer to be.
    Open(fmt::format("ws://127.0.0.1:{}/{}/", server.Port(), peer.name));
    bool isAlive = false;
    client->On("alive", [&](const Json&) { isAlive = true; });
    // Events with this name must never reach a handler, whatever the peer does.
    client->On("bad", [](const Json&) { ADD_FAILURE(); });
    const double secondsPerPoll = peer.takesATimeout ? 0.25 : 0;
    if (peer.outcome == kGoesOn) {
      EXPECT_TRUE(PollUntil([&] { return isAlive; }));
      EXPECT_THAT(events, ElementsAre(Connect));
    } else if (peer.outcome == kIsLost) {
      // The join is awaited with the clock at rest, so that no time limit runs out before the
      // connection stands.
      EXPECT_TRUE(AwaitEvents(1) && AwaitEvents(3, secondsPerPoll));
      EXPECT_THAT(events, ElementsAre(Connect, Disconnect, Reconnecting));
    } else if (peer.outcome == kIsRefused) {
      EXPECT_TRUE(AwaitEvents(1));
      EXPECT_THAT(events, ElementsAre(Error));
    } else {
      EXPECT_TRUE(AwaitEvents(2, secondsPerPoll));
      EXPECT_THAT(events, ElementsAre(Error, Reconnecting));
    }
  }
}

TEST_F(NetworkTest, ChecksTheCertificateAndTheHostName) {
  const std::string tlsFolder = folder.Path();
  const std::string makeCertificate = fmt::format(
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=peer -addext subjectAltName=DNS:localhost "
      "-keyout {0}/key.pem -out {0}/cert.pem 2>/dev/null",
      tlsFolder);
  ASSERT_EQ(std::system(makeCertificate.c_str()), 0);
  const test::SocketIoServer server({.tlsFolder = tlsFolder});
  // A certificate that fails is told even so.
  const test::LogSwitchedOff quiet;
  const struct {
    bool isTrusted;
    const char* host;
    bool connects;
  } kCases[] = {{false, "localhost", false}, {true, "127.0.0.1", false}, {true, "localhost", true}};

  for (const auto& [isTrusted, host, connects] : kCases) {
    SCOPED_TRACE(host);
    client.reset();
    if (isTrusted) setenv("SSL_CERT_FILE", (tlsFolder + "/cert.pem").c_str(), 1);
    // The transport is made anew after the variable is set, so that it starts out with the
    // certificates of this case.
    platform.network = std::make_unique<Network>(MakeTcpTransport(), clock);
    const test::CapturedLog log;
    Open(fmt::format("wss://{}:{}/publish/", host, server.Port()));
    // Three attempts, which meet the same certificate.
    ASSERT_TRUE(AwaitEvents(connects ? 1 : 7, 0.25));
    EXPECT_EQ(events[0], connects ? Connect : Error);
    if (connects) {
      EXPECT_EQ(lastReason, "");
      EXPECT_EQ(log.Text(), "");
    } else {
      EXPECT_THAT(lastReason, HasSubstr("certificate"));
      EXPECT_THAT(log.Text(),
                  HasSubstr(fmt::format("The backend {}:{} cannot be trusted", host, server.Port())));
      // By the seventh event three attempts have failed for the same cause, yet the log tells it
      // once.
      EXPECT_EQ(std::ranges::count(log.Text(), '\n'), 1) << log.Text();
    }
    EXPECT_EQ(Probe(fmt::format("https://{}:{}/status/200", host, server.Port())).empty(), connects);
  }
  unsetenv("SSL_CERT_FILE");
}

TEST_F(NetworkTest, ProbeTellsAnAnswerFromAFailure) {
  const test::SocketIoServer server;
  const test::Peer badServer("bad_server.js");
  const auto page = [](const test::Peer& peer, const char* path) {
    return fmt::format("http://127.0.0.1:{}/{}", peer.Port(), path);
  };
  EXPECT_EQ(Probe(page(server, "status/200")), "");
  // A redirect counts as an answer, while a 503 counts as a failure.
  EXPECT_EQ(Probe(page(server, "status/302")), "");
  EXPECT_THAT(Probe(page(server, "status/503")), HasSubstr("503"));
  EXPECT_THAT(Probe(page(badServer, "mute"), 1), HasSubstr("timed out"));
  EXPECT_NE(Probe(page(badServer, "notHttp")), "");
  EXPECT_NE(Probe("nonsense"), "");

  platform.network = std::make_unique<Network>(MakeOfflineTransport(), clock);
  // The server still runs, so the failure comes from the offline transport alone.
  EXPECT_NE(Probe(page(server, "status/200")), "");
}

TEST(Url, SplitsGoodAddressesAndRefusesBadOnes) {
  // Each good address is paired with its host, port and request target, each bad one with an empty
  // text. The fragment is dropped, wss without a port means 443, a missing path becomes /, and
  // IPv6 loses its brackets. Port 70000 is above 65535, and a line break would let an address add
  // a header of its own to the request.
  const std::pair<const char*, const char*> kCases[] = {
      {"ws://a.test:12244/publish/?x=1#y", "a.test 12244 /publish/?x=1"},
      {"wss://a.test", "a.test 443 /"},
      {"http://[::1]:81?x", "::1 81 /?x"},
      {"ftp://a.test", ""},
      {"ws://", ""},
      {"ws://a.test:70000", ""},
      {"ws://user@a.test", ""},
      {"ws://a.test/\r\nHost: b", ""},
  };
  for (const auto& [text, parts] : kCases) {
    const std::optional<Url> url = ParseUrl(text);
    EXPECT_EQ(url ? fmt::format("{} {} {}", url->host, url->port, url->Target()) : "", parts) << text;
  }
}

}  // namespace
}  // namespace edgewise::platform

/*
 * Runs a Socket.IO client as a state machine that moves on in Poll. From Closed, Open leads to
 * Waiting; Attempt opens a socket and enters Handshaking, the server's handshake leads to Joining,
 * and its welcome to Open. Lose goes back to Waiting with a growing delay, or to Closed when the
 * retries are used up. One deadline serves as retry delay, connect timeout and heartbeat timeout
 * in turn. Handlers run in the middle of these steps and may close the client, so the code tests
 * the state or the socket again after calling them.
 */
#include "platform/socket_io_client.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/untrusted_json.h"

namespace edgewise::platform {
namespace {

using Json = nlohmann::json;

// A message starts with its Engine.IO type; a kMessage goes on with its Socket.IO type.
enum EnginePacket : char { kOpen = '0', kClose, kPing, kPong, kMessage, kUpgrade, kNoop };
// The values count up from '0', so they are the digits sent: an event starts with "42", kMessage
// and then kEvent.
enum SocketPacket : char { kConnect = '0', kDisconnect, kEvent, kAck, kConnectError };

constexpr double kMaxHeartbeatTimeout = 600;
constexpr int kMaxDoublings = 30;

/// Removes and returns the packet's type.
char TakeType(std::string_view& packet) {
  // An empty packet yields a character that matches none of the types, so it is skipped or refused
  // like an unknown one.
  if (packet.empty()) return '\0';
  const char type = packet.front();
  packet.remove_prefix(1);
  return type;
}

/// The packet itself stays out of the log: it may hold anything.
void Skip(std::string_view what) {
  log::Warning("Skipped {} from the backend.", what);
}

// Converts milliseconds, so 25000 gives 25. A handshake that is not an object has no such key, and
// find then returns the end.
std::optional<double> SecondsOf(const Json& handshake, const char* key) {
  const auto found = handshake.find(key);
  if (found == handshake.end() || !found->is_number() || *found <= 0) return std::nullopt;
  return found->get<double>() / 1000;
}

}  // namespace

SocketIoClient::SocketIoClient(Transport& transport, const Clock& clock, std::string_view address,
                               SocketIoOptions options)
    : transport_(transport),
      clock_(clock),
      url_(ParseUrl(address)),
      options_(std::move(options)),
      random_(options_.seed) {
  // An address that does not parse is reported by the first Attempt, not here.
  if (!url_) return;
  // The path "/" becomes "/socket.io/", and "/game" becomes "/game/".
  if (url_->path == "/") url_->path = "/socket.io";
  if (!url_->path.ends_with('/')) url_->path += '/';
  url_->AddQuery("EIO", "4");
  url_->AddQuery("transport", "websocket");
}

SocketIoClient::~SocketIoClient() {
  Close();
}

void SocketIoClient::On(ConnectionEvent event, ConnectionHandler handler) {
  connectionHandlers_[event] = std::move(handler);
}

void SocketIoClient::On(const std::string& event, EventHandler handler) {
  eventHandlers_[event] = std::move(handler);
}

// Does nothing unless the client is closed. The connection itself starts in a later Poll, and zero
// attempts mark it as a first try rather than a reconnection.
void SocketIoClient::Open() {
  if (state_ != State::Closed) return;
  attempts_ = 0;
  Enter(State::Waiting);
}

// Raises no event, so the destructor can call it without running a connection handler.
void SocketIoClient::Close() {
  if (IsOpen()) socket_->Send({kMessage, kDisconnect});
  Enter(State::Closed);
}

bool SocketIoClient::Emit(const std::string& event, const Json& argument) {
  if (!IsOpen()) return false;
  const std::string body =
      Json::array({event, argument}).dump(-1, ' ', false, Json::error_handler_t::replace);
  socket_->Send(std::string{kMessage, kEvent} + body);
  ++emitted_;
  return IsOpen();
}

void SocketIoClient::Poll() {
  if (socket_) return PollSocket();
  if (state_ != State::Waiting || clock_.Seconds() < deadline_) return;
  if (attempts_ > 0) Raise(ConnectionEvent::ReconnectAttempt);
  // The handler just called may have closed the client.
  if (state_ == State::Waiting) Attempt();
}

void SocketIoClient::Attempt() {
  if (!url_) {
    Enter(State::Closed);
    log::Always(log::Level::Error, "The backend's address is not a ws:// or wss:// address.");
    return Raise(ConnectionEvent::Error, "The address is not valid");
  }
  // Works on a copy, so that the query is not added again with each retry.
  Url url = *url_;
  for (const auto& [key, value] : options_.query) url.AddQuery(key, value);
  socket_ = transport_.OpenWebSocket(url);
  // The counts belong to one connection: a new socket says nothing about what was read on the old
  // one.
  emitted_ = read_ = emittedBeforePong_ = 0;
  Enter(State::Handshaking, options_.connectTimeout);
}

// Handles the packets that have arrived before looking at the failure, so that the last ones
// before a break are not lost.
void SocketIoClient::PollSocket() {
  while (const std::optional<std::string> packet = socket_->Receive()) {
    HandleEnginePacket(*packet);
    // Handling a packet can drop the socket, through Lose or through a handler that calls Close.
    if (!socket_) return;
  }
  if (const std::optional<std::string> failure = socket_->Failure()) {
    // Has to come before Lose, which destroys the socket that it asks.
    TellOfFailure();
    return Lose(*failure);
  }
  if (clock_.Seconds() >= deadline_) Lose("The server is silent");
}

void SocketIoClient::HandleEnginePacket(std::string_view packet) {
  const char type = TakeType(packet);
  // Anything but an open packet is passed on as empty text, which fails as a handshake and loses
  // the connection.
  if (state_ == State::Handshaking) return HandleHandshake(type == kOpen ? packet : "");
  switch (type) {
    case kPing: return AnswerPing(packet);
    case kMessage: return HandleSocketPacket(packet);
    case kClose: return Lose("The server closed the connection");
    case kNoop: return;
    default: return Skip("a packet of an unknown type");
  }
}

// Uses the heartbeat to learn what the server has read: its next ping follows our pong, which went
// out after the events emitted before it. With 3 events emitted, the first ping reports nothing
// and notes 3; the second reports 3. Events emitted between the two are reported with the third.
void SocketIoClient::AnswerPing(std::string_view body) {
  const std::uint64_t read = emittedBeforePong_;
  socket_->Send(std::string{kPong}.append(body));
  emittedBeforePong_ = emitted_;
  // A ping during Joining does not extend the connect timeout.
  if (state_ == State::Open) Enter(State::Open, heartbeatTimeout_);
  if (read <= read_ || state_ != State::Open) return;
  read_ = read;
  if (const DeliveryHandler handler = deliveryHandler_) handler(read);
}

void SocketIoClient::HandleHandshake(std::string_view body) {
  const Json handshake = ParseUntrustedJson(body);
  const std::optional<double> interval = SecondsOf(handshake, "pingInterval");
  const std::optional<double> timeout = SecondsOf(handshake, "pingTimeout");
  if (!interval || !timeout) return Lose("The server's handshake is not valid");
  // Silence is allowed for one interval plus one timeout: 25000 and 20000 ms give 45 seconds. The
  // cap keeps a huge value from the server from putting off the detection of a dead connection.
  heartbeatTimeout_ = std::min(*interval + *timeout, kMaxHeartbeatTimeout);
  state_ = State::Joining;  // Still under the connect timeout.
  socket_->Send({kMessage, kConnect});
}

void SocketIoClient::HandleSocketPacket(std::string_view packet) {
  const char type = TakeType(packet);
  // After the type, a leading slash names a namespace other than the default one, which is the one
  // joined here.
  if (packet.starts_with('/')) return Skip("a packet for another namespace");
  if (type == kConnect && state_ == State::Joining) return HandleJoined(packet);
  if (type == kConnectError) return Refuse();
  if (type == kEvent && state_ == State::Open) return HandleEvent(packet);
  if (type != kDisconnect || state_ != State::Open) return Skip("an unexpected packet");
  Enter(State::Closed);
  Raise(ConnectionEvent::Disconnect, "The server dismissed the client");
}

void SocketIoClient::HandleJoined(std::string_view body) {
  const Json welcome = ParseUntrustedJson(body);
  const auto id = welcome.find("sid");
  if (id == welcome.end() || !id->is_string()) return Lose("The server gave the socket no identifier");
  id_ = id->get<std::string>();
  // Starts the count again, so that the next loss begins with the shortest delay, and keeps
  // whether this was a retry.
  const bool isReconnection = std::exchange(attempts_, 0) > 0;
  Enter(State::Open, heartbeatTimeout_);
  Raise(ConnectionEvent::Connect);
  if (isReconnection && state_ == State::Open) Raise(ConnectionEvent::Reconnect);
}

void SocketIoClient::HandleEvent(std::string_view body) {
  // Skips an acknowledgement number in front of the array: for 17["score",5] the size is 2. If
  // there are digits alone, find gives npos, min turns it into the whole size, and the empty rest
  // is skipped as malformed.
  const std::size_t acknowledgementIdSize = std::min(body.find_first_not_of("0123456789"), body.size());
  const Json event = ParseUntrustedJson(body.substr(acknowledgementIdSize));
  if (!event.is_array() || event.empty() || !event[0].is_string()) return Skip("a malformed event");
  const auto found = eventHandlers_.find(event[0].get<std::string>());
  if (found == eventHandlers_.end()) return;
  // A copy, since the handler may replace itself.
  if (const EventHandler handler = found->second) handler(event.size() > 1 ? event[1] : Json());
}

void SocketIoClient::Lose(const std::string& reason) {
  const bool wasOpen = state_ == State::Open;
  // Compared before the count goes up, so a limit of 2 allows the first try and two retries: the
  // failures see 0, 1 and 2, and the third gives up.
  const bool givesUp = options_.reconnectionAttempts && attempts_ >= *options_.reconnectionAttempts;
  // The state changes before the handler runs, so that a Close or Open made there takes effect and
  // is not overwritten.
  Enter(State::Waiting, NextDelay());
  ++attempts_;
  Raise(wasOpen ? ConnectionEvent::Disconnect : ConnectionEvent::Error, reason);
  // A handler that closes and opens again also leaves the state at Waiting, but Open has set the
  // count to 0, which tells the two apart.
  if (state_ != State::Waiting || attempts_ == 0) return;  // The handler closed or reopened the client.
  if (givesUp) Enter(State::Closed);
  Raise(givesUp ? ConnectionEvent::ReconnectFailed : ConnectionEvent::Reconnecting);
}

// Goes to Closed without a retry, unlike Lose; connecting again takes a new Open.
void SocketIoClient::Refuse() {
  Enter(State::Closed);
  Raise(ConnectionEvent::Error, "The server refused the connection");
}

// Every retry would meet the same certificate, so once is enough; saying nothing would leave a
// misconfigured server looking like a network that is down.
void SocketIoClient::TellOfFailure() {
  if (!socket_->IsUntrusted() || std::exchange(hasToldOfCertificate_, true)) return;
  log::Always(log::Level::Error,
              fmt::format("The backend {} cannot be trusted: {}. The game goes on without it.",
                          url_->authority, *socket_->Failure()));
}

double SocketIoClient::NextDelay() {
  const double spread = std::uniform_real_distribution(-1.0, 1.0)(random_) * options_.randomizationFactor;
  const double delay = std::ldexp(options_.reconnectionDelay, std::min(attempts_, kMaxDoublings));
  return std::min(delay * (1 + spread), options_.reconnectionDelayMax);
}

// Sets the deadline anew on each call, even when the state stays the same; AnswerPing relies on
// this to extend the heartbeat. Closed and Waiting hold no socket, which is how Poll tells them
// from the connected states.
void SocketIoClient::Enter(State state, double timeout) {
  state_ = state;
  deadline_ = clock_.Seconds() + timeout;
  if (state == State::Closed || state == State::Waiting) {
    socket_.reset();
    id_.clear();
  }
}

void SocketIoClient::Raise(ConnectionEvent event, const std::string& reason) {
  // Calls a copy, since the handler may replace itself through On while it runs.
  if (const ConnectionHandler handler = connectionHandlers_[event]) handler(reason);
}

}  // namespace edgewise::platform

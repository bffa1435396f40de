#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/clock.h"
#include "platform/transport.h"

namespace edgewise::platform {

struct SocketIoOptions {
  std::map<std::string, std::string> query;
  std::optional<int> reconnectionAttempts;  ///< In a row; unlimited when empty.
  double reconnectionDelay = 1;             ///< Seconds; doubles with each attempt.
  double reconnectionDelayMax = 5;
  double randomizationFactor = 0.5;
  double connectTimeout = 20;
  std::uint32_t seed = 1;  ///< Of the delays' randomisation.
};

/// A lost connection raises Disconnect, a failed attempt Error. Either is followed at once by
/// Reconnecting (or ReconnectFailed), after the delay by ReconnectAttempt, and on success by Connect and
/// Reconnect. Only when the server dismisses the client on purpose (Disconnect) or refuses it (Error) does
/// it stay away, for as long as it is not opened again.
enum class ConnectionEvent {
  Connect,
  Disconnect,
  Error,
  Reconnecting,
  ReconnectAttempt,
  Reconnect,
  ReconnectFailed
};

/// The root socket of a Socket.IO server (protocol 5 over Engine.IO 4, WebSocket only), made by
/// Network::MakeSocketIo. Handlers run only inside Platform::Poll, and may call anything here. A packet
/// that makes no sense is logged and skipped.
class SocketIoClient {
 public:
  /// `reason` explains Disconnect and Error.
  using ConnectionHandler = std::function<void(const std::string& reason)>;
  /// Gets the event's first argument, or null.
  using EventHandler = std::function<void(const nlohmann::json& argument)>;
  /// Gets how many of the events emitted on the present connection the server has read, counted from its
  /// start.
  using DeliveryHandler = std::function<void(std::uint64_t read)>;

  /// The address's path is the server's endpoint path, not a namespace.
  SocketIoClient(Transport& transport, const Clock& clock, std::string_view address, SocketIoOptions options);
  ~SocketIoClient();

  /// Each event has one handler; a second replaces the first.
  void On(ConnectionEvent event, ConnectionHandler handler);
  void On(const std::string& event, EventHandler handler);
  /// The server shows what it has read by pinging again, which it does only once it has read the answer
  /// to its last ping; it reads in order. So this is called once a heartbeat at most, and whatever is
  /// emitted waits a heartbeat or two for its turn.
  void OnDelivered(DeliveryHandler handler) { deliveryHandler_ = std::move(handler); }
  /// For the handshakes still to come.
  void SetQuery(const std::string& key, const std::string& value) { options_.query[key] = value; }

  void Open();
  /// Says goodbye to Socket.IO and to the WebSocket without waiting. No handler runs afterwards, until the
  /// next Open.
  void Close();
  bool IsOpen() const { return state_ == State::Open && !socket_->Failure(); }
  /// The server's name for the present connection.
  const std::string& Id() const { return id_; }

  /// True when the event was handed to an open socket. Nothing is kept for later.
  bool Emit(const std::string& event, const nlohmann::json& argument);
  /// How many events were handed to the present connection.
  std::uint64_t Emitted() const { return emitted_; }

  void Poll();

 private:
  enum class State { Closed, Waiting, Handshaking, Joining, Open };

  void Attempt();
  void PollSocket();
  void HandleEnginePacket(std::string_view packet);
  void AnswerPing(std::string_view body);
  void HandleHandshake(std::string_view body);
  void HandleSocketPacket(std::string_view packet);
  void HandleJoined(std::string_view body);
  void HandleEvent(std::string_view body);
  void Lose(const std::string& reason);
  void Refuse();
  void TellOfFailure();
  double NextDelay();
  void Enter(State state, double timeout = 0);
  void Raise(ConnectionEvent event, const std::string& reason = "");

  Transport& transport_;
  const Clock& clock_;
  std::optional<Url> url_;
  SocketIoOptions options_;
  std::minstd_rand random_;
  std::map<ConnectionEvent, ConnectionHandler> connectionHandlers_;
  std::map<std::string, EventHandler> eventHandlers_;
  DeliveryHandler deliveryHandler_;

  State state_ = State::Closed;
  double deadline_ = 0;  ///< When the present state has lasted too long.
  std::unique_ptr<WebSocket> socket_;
  std::string id_;
  double heartbeatTimeout_ = 0;
  int attempts_ = 0;
  bool hasToldOfCertificate_ = false;
  std::uint64_t emitted_ = 0;
  std::uint64_t read_ = 0;
  std::uint64_t emittedBeforePong_ = 0;
};

}  // namespace edgewise::platform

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
/// Reconnect. Only when the server dismisses the client on purpose does it stay away.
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

  /// The address's path is the server's endpoint path, not a namespace.
  SocketIoClient(Transport& transport, const Clock& clock, std::string_view address, SocketIoOptions options);
  ~SocketIoClient();

  /// Each event has one handler; a second replaces the first.
  void On(ConnectionEvent event, ConnectionHandler handler);
  void On(const std::string& event, EventHandler handler);
  /// For the handshakes still to come.
  void SetQuery(const std::string& key, const std::string& value) { options_.query[key] = value; }

  void Open();
  /// Says goodbye without waiting. No handler runs afterwards, until the next Open.
  void Close();
  bool IsOpen() const { return state_ == State::Open && !socket_->Failure(); }
  /// The server's name for the present connection.
  const std::string& Id() const { return id_; }

  /// True when the event was handed to an open socket. Nothing is kept for later.
  bool Emit(const std::string& event, const nlohmann::json& argument);

  void Poll();

 private:
  enum class State { Closed, Waiting, Handshaking, Joining, Open };

  void Attempt();
  void PollSocket();
  void HandleEnginePacket(std::string_view packet);
  void HandleHandshake(std::string_view body);
  void HandleSocketPacket(std::string_view packet);
  void HandleJoined(std::string_view body);
  void HandleEvent(std::string_view body);
  void Lose(const std::string& reason);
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

  State state_ = State::Closed;
  double deadline_ = 0;  ///< When the present state has lasted too long.
  std::unique_ptr<WebSocket> socket_;
  std::string id_;
  double heartbeatTimeout_ = 0;
  int attempts_ = 0;
};

}  // namespace edgewise::platform

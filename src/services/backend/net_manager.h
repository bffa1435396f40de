#pragma once

#include <memory>
#include <string>

#include "engine/base/ref.h"
#include "platform/socket_io_client.h"
#include "services/backend/message_queue.h"

namespace edgewise::Qornet {

/// The one connection to the backend. It asks for a session on every connect, keeps important messages until
/// the server has read them, and hands each event of the server to its message. Nothing waits for it, and
/// its failures only reach the log.
class NetManager final : public Tracked {
 public:
  NetManager();
  ~NetManager() override;

  static NetManager& Instance();
  /// Closes the connection and forgets the instance.
  static void Destroy();

  /// Connects, and goes on reconnecting for the rest of the run.
  void Start(std::string address);
  void Restart() { Start(uri); }
  /// The server has granted the session.
  void StartSession();
  bool IsOnline() const { return isSessionStarted && IsSocketOpen(); }

  /// An important message joins the queue, and goes out from there whenever there is a session.
  void Send(std::string_view eventName, const CSMessage& message, bool isImportant);
  /// Sends what waits, oldest first, for as long as the socket takes it.
  void PushQueue();

  MessageQueue queueImportantMessage;

 private:
  bool IsSocketOpen() const { return manager && manager->IsOpen(); }
  /// True when the message was handed to an open socket.
  bool Emit(std::string_view eventName, const CSMessage& message);
  /// Sends the queued messages that are not yet on their way.
  void EmitQueued(bool logsEach);
  void Close();
  void OnStartListening();
  void LoadEvents();
  void RequestDeviceId();
  void OnDeviceId(const std::string& id);

  void OnServerConnect();
  void OnServerDisconnect();
  void OnError();
  void OnReconnect();
  void OnReconnecting();
  void OnReconnectAttempt();
  void OnReconnectFailed();
  void OnDelivered(std::uint64_t read);

  std::shared_ptr<platform::SocketIoClient> manager;
  std::string uri;
  bool isSessionStarted = false;
};

}  // namespace edgewise::Qornet

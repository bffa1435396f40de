#pragma once

#include "support/peer.h"

namespace edgewise::test {

struct SocketIoServerOptions {
  int port = 0;              ///< 0 takes a free one; give an earlier server's port to restart it.
  int pingInterval = 25000;  ///< Real milliseconds here, but simulated ones to a headless client.
  int pingTimeout = 20000;
  std::string tlsFolder;  ///< Holds key.pem and cert.pem; empty for plain connections.
};

/// The real Socket.IO server, on loopback with the path /publish/. It runs in real time, so wait for it
/// with WaitUntil.
class SocketIoServer : public Peer {
 public:
  using Json = nlohmann::json;

  explicit SocketIoServer(const SocketIoServerOptions& options = {})
      : Peer("socket_io_server.js", {{"port", options.port},
                                     {"pingInterval", options.pingInterval},
                                     {"pingTimeout", options.pingTimeout},
                                     {"tlsFolder", options.tlsFolder}}) {}

  std::string Address() const { return "ws://127.0.0.1:" + std::to_string(Port()) + "/publish/"; }

  /// Sends an event to every client now.
  void Emit(const std::string& event, const Json& data) {
    Command({{"do", "emit"}, {"event", event}, {"data", data}});
  }
  /// From now on, answers each `request` with this event, after any replies scripted before.
  void ReplyTo(const std::string& request, const std::string& event, const Json& data) {
    Command({{"do", "reply"}, {"to", request}, {"event", event}, {"data", data}});
  }
  /// Cuts every connection, as a network would.
  void DropClients() { Command({{"do", "drop"}}); }
  /// Tells every client to go and stay away.
  void DismissClients() { Command({{"do", "dismiss"}}); }
  /// Cuts the transport when this event next arrives, without a goodbye; whatever the same read brought
  /// along may still be taken.
  void CutAt(const std::string& event) { Command({{"do", "cut"}, {"at", event}}); }
  /// Turns every connection away with this message from now on; an empty one lets them in again.
  void Refuse(const std::string& message) { Command({{"do", "refuse"}, {"message", message}}); }

  /// {"id", "query"} of each connection so far.
  std::vector<Json> Connections() { return Reports("connect"); }
  /// The WebSocket close code of each connection that has ended: 1006 when it ended without a close frame.
  std::vector<int> CloseCodes() {
    std::vector<int> codes;
    for (const Json& report : Reports("close")) codes.push_back(report["code"]);
    return codes;
  }
  /// {"event", "data", "id"} of each event received so far; "id" is the connection's.
  std::vector<Json> Events() { return Reports("event"); }
  /// The data of each event of this name received so far.
  std::vector<Json> Received(const std::string& event) {
    std::vector<Json> data;
    for (Json& report : Events()) {
      if (report["event"] == event) data.push_back(report["data"]);
    }
    return data;
  }
};

}  // namespace edgewise::test

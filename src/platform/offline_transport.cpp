/*
 * Provides a transport that reaches nothing: its sockets drop what is sent and report a failure
 * from the start, and its requests are finished at once with the same reason. Callers therefore
 * take their ordinary failure paths and need no special case for being offline.
 */
#include "platform/transport.h"

namespace edgewise::platform {
namespace {

constexpr const char* kReason = "The network is switched off";

class OfflineWebSocket final : public WebSocket {
 public:
  // Having no packet ends a caller's receive loop, so that it goes on to ask for the failure.
  std::optional<std::string> Receive() override { return std::nullopt; }
  void Send(std::string) override {}
  std::optional<std::string> Failure() const override { return kReason; }
};

class OfflineRequest final : public HttpRequest {
 public:
  std::optional<std::string> Result() const override { return kReason; }
};

class OfflineTransport final : public Transport {
 public:
  std::unique_ptr<WebSocket> OpenWebSocket(const Url&) override {
    return std::make_unique<OfflineWebSocket>();
  }
  std::unique_ptr<HttpRequest> Get(const Url&) override { return std::make_unique<OfflineRequest>(); }
  void Poll() override {}
};

}  // namespace

std::unique_ptr<Transport> MakeOfflineTransport() {
  return std::make_unique<OfflineTransport>();
}

}  // namespace edgewise::platform

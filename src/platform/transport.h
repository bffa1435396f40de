#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/url.h"

namespace edgewise::platform {

/// A WebSocket that is connecting, open or broken. Destroying it sends what can be sent without waiting,
/// and then a close frame.
class WebSocket {
 public:
  virtual ~WebSocket() = default;

  /// The next text message that has arrived.
  virtual std::optional<std::string> Receive() = 0;
  virtual void Send(std::string text) = 0;
  /// Why the connection ended; empty while it lasts.
  virtual std::optional<std::string> Failure() const = 0;
  /// Whether it ended because the peer's certificate was not trusted, or was not for its host name.
  virtual bool IsUntrusted() const { return false; }
};

/// A GET request, of which only the status matters. Destroying it gives it up.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  /// Empty while it runs; then the error text, which is "" on success.
  virtual std::optional<std::string> Result() const = 0;
};

/// Connections that never block and never call back: they advance in Poll, and their owners ask them.
/// They know no timeouts either, since those belong on the platform's clock. A transport outlives them.
class Transport {
 public:
  virtual ~Transport() = default;

  virtual std::unique_ptr<WebSocket> OpenWebSocket(const Url& url) = 0;
  virtual std::unique_ptr<HttpRequest> Get(const Url& url) = 0;
  /// Does a bounded amount of work, whatever the peers send.
  virtual void Poll() = 0;
};

/// Real connections. A secure peer must show a certificate for its host name that the system, or the
/// file named by SSL_CERT_FILE, trusts.
std::unique_ptr<Transport> MakeTcpTransport();
/// Opens nothing: every connection fails at once.
std::unique_ptr<Transport> MakeOfflineTransport();

}  // namespace edgewise::platform

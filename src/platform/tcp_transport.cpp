/*
 * Runs WebSockets and HTTP GETs over Asio without blocking the caller. `Start` makes a connection
 * and begins looking up its host; a later `Poll` hands it the addresses, and from there each
 * step's handler starts the next: connect, the TLS handshake if the address is secure, then the
 * request or the WebSocket handshake. Handlers run inside `Poll` or a closing `TcpWebSocket`, so
 * with one calling thread the connections need no locks; the detached threads only look up names.
 * However a connection finishes, `End` records why, and the owner reads that as its failure or
 * result.
 */
#include <cstdlib>
#include <deque>
#include <future>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/transport.h"

namespace edgewise::platform {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Tcp = asio::ip::tcp;
using Error = boost::system::error_code;
using Endpoints = std::vector<Tcp::endpoint>;
using PlainStream = Tcp::socket;
using SecureStream = beast::ssl_stream<Tcp::socket>;

constexpr const char* kUserAgent = "Edgewise";
constexpr int kHttpVersion = 11;
constexpr unsigned kFirstErrorStatus = 400;
constexpr std::uint32_t kMaxHeaderBytes = 64 * 1024;
constexpr std::size_t kMaxMessageBytes = 1'000'000;
constexpr std::size_t kMaxUnreadMessages = 64;
constexpr std::size_t kMaxUnreadBytes = 256 * 1024;
constexpr std::size_t kMaxUnsentBytes = 16'000'000;
constexpr int kStepsPerPoll = 128;
constexpr int kStepsToFlush = 20'000;

// Uses its own context because it may run on a thread that outlives the transport. An error leaves
// the list empty, which `Connect` reports as an unknown host.
Endpoints LookUp(const std::string& host, const std::string& port) {
  asio::io_context io;
  Error meansNoEndpoints;
  const auto found = Tcp::resolver(io).resolve(host, port, meansNoEndpoints);
  return {found.begin(), found.end()};
}

/// The system's lookup cannot be interrupted, and Asio's resolver waits for it when it is destroyed. A
/// detached thread lets the game quit at any moment.
std::future<Endpoints> StartLookUp(const Url& url) {
  std::packaged_task<Endpoints()> task([host = url.host, port = url.port] { return LookUp(host, port); });
  std::future<Endpoints> endpoints = task.get_future();
  Error notAnAddress;
  asio::ip::make_address(url.host, notAnAddress);
  notAnAddress ? std::thread(std::move(task)).detach() : task();
  return endpoints;
}

asio::ssl::context MakeTlsContext() {
  asio::ssl::context tls(asio::ssl::context::tls_client);
  SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
  tls.set_verify_mode(asio::ssl::verify_peer);
  // The system's folder is read on demand, whereas parsing its whole bundle would take several frames.
  SSL_CTX_set_default_verify_dir(tls.native_handle());
  if (std::getenv("SSL_CERT_FILE")) SSL_CTX_set_default_verify_file(tls.native_handle());
  return tls;
}

// Must run before the handshake, since `verify_peer` alone would accept a valid certificate of any
// other host. A numeric host is matched against the certificate's addresses; a name is also sent
// to the server, which may need it to choose its certificate.
bool ExpectHost(SSL* ssl, const std::string& host) {
  if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1) return true;
  return SSL_set_tlsext_host_name(ssl, host.c_str()) == 1 && SSL_set1_host(ssl, host.c_str()) == 1;
}

/// What every connection does first: connect and, if it is secure, shake hands. Pending operations
/// keep it alive after its owner has let go.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  explicit Connection(Url url) : url_(std::move(url)) {}
  virtual ~Connection() = default;

  void Connect(const Endpoints& endpoints) {
    if (endpoints.empty()) return End("The host name is unknown");
    asio::async_connect(Socket(), endpoints, Then([this] {
                          Error ignored;
                          Socket().set_option(Tcp::no_delay(true), ignored);
                          OnConnected();
                        }));
  }

  /// The first reason given stands.
  void End(std::string reason) {
    // Closing the socket below makes pending operations complete with an error, and their handlers
    // call this again: after End("Closed"), their error must not replace the reason. Once they
    // have run, they let go of the connection.
    if (!ending_) ending_ = std::move(reason);
    Error ignored;
    Socket().close(ignored);
  }
  const std::optional<std::string>& Ending() const { return ending_; }
  bool IsUntrusted() const { return isUntrusted_; }

 protected:
  /// A completion handler that ends the connection on an error, and otherwise goes on with `next`.
  struct Continuation {
    // Keeps the connection alive, so the bare `this` captured in `next` stays valid until the
    // handler has run.
    std::shared_ptr<Connection> self;
    std::function<void()> next;

    void operator()(Error error, const auto&...) const {
      if (error) self->End(error.message());
      // Asked even without an error: an operation may succeed just as the connection is ended, and
      // must not carry it on.
      if (!self->ending_) next();
    }
  };
  Continuation Then(std::function<void()> next) { return {shared_from_this(), std::move(next)}; }

  void Secure(PlainStream&, const std::function<void()>& next) { next(); }
  void Secure(SecureStream& stream, std::function<void()> next) {
    if (!ExpectHost(stream.native_handle(), url_.host)) return End("The host name cannot be checked");
    stream.async_handshake(asio::ssl::stream_base::client,
                           [done = Then(std::move(next)), &stream](Error error) {
                             // Must come before `done`: the first reason stands, and the
                             // certificate's says more than the general handshake error.
                             if (error) done.self->CheckCertificate(stream.native_handle());
                             done(error);
                           });
  }

  /// After a failed handshake: says whether it was the certificate that failed.
  void CheckCertificate(SSL* ssl) {
    const long verdict = SSL_get_verify_result(ssl);
    if (verdict == X509_V_OK) return;
    isUntrusted_ = true;
    End(std::string("its certificate failed: ") + X509_verify_cert_error_string(verdict));
  }

  virtual Tcp::socket& Socket() = 0;
  virtual void OnConnected() = 0;

  const Url url_;

 private:
  std::optional<std::string> ending_;
  bool isUntrusted_ = false;
};

template <class Stream>
class HttpConnection final : public Connection {
 public:
  explicit HttpConnection(const Url& url, auto&... streamArguments)
      : Connection(url), stream_(streamArguments...), request_(http::verb::get, url.Target(), kHttpVersion) {
    request_.set(http::field::host, url.authority);
    request_.set(http::field::user_agent, kUserAgent);
    response_.header_limit(kMaxHeaderBytes);
    // Tells the parser to expect no body, since the status is all that is wanted.
    response_.skip(true);
  }

 private:
  Tcp::socket& Socket() override { return beast::get_lowest_layer(stream_); }

  void OnConnected() override {
    Secure(stream_, [this] { http::async_write(stream_, request_, Then([this] { ReadStatus(); })); });
  }

  void ReadStatus() {
    http::async_read_header(stream_, buffer_, response_, Then([this] {
                              const unsigned status = response_.get().result_int();
                              // A request that succeeds ends like one that fails, so the owner
                              // looks in one place. Redirects are not followed: 302 counts as
                              // success, while 404 ends as "HTTP status 404".
                              End(status < kFirstErrorStatus ? "" : "HTTP status " + std::to_string(status));
                            }));
  }

  Stream stream_;
  http::request<http::empty_body> request_;
  http::response_parser<http::empty_body> response_;
  beast::flat_buffer buffer_;
};

class MessageQueue {
 public:
  void Push(std::string message) {
    bytes_ += message.size();
    messages_.push_back(std::move(message));
  }
  std::optional<std::string> Pop() {
    if (messages_.empty()) return std::nullopt;
    std::string message = std::move(messages_.front());
    messages_.pop_front();
    bytes_ -= message.size();
    return message;
  }
  std::size_t Count() const { return messages_.size(); }
  std::size_t Bytes() const { return bytes_; }

 private:
  std::deque<std::string> messages_;
  std::size_t bytes_ = 0;
};

/// A WebSocket's two queues. Reading rests while the inbox is full, which holds a flooding peer back.
class MessageConnection : public Connection {
 public:
  using Connection::Connection;

  std::optional<std::string> Receive() {
    std::optional<std::string> message = inbox_.Pop();
    // Taking a message may have made room, so a resting read can resume: 64 waiting messages stop
    // it, 63 let it go on. Messages that came before the end can still be taken after it.
    Pump();
    return message;
  }

  void Send(std::string text) {
    // Checked before the push, so one message may overshoot the limit. Until the WebSocket is open
    // everything waits in the outbox, then goes out in order.
    if (outbox_.Bytes() > kMaxUnsentBytes) return End("The peer has stopped reading");
    outbox_.Push(std::move(text));
    Pump();
  }

  /// Sends what waits, then a close frame; without waiting for the peer's.
  void Close() {
    isClosing_ = true;
    Pump();
  }
  /// Whether something is still to go out before the connection can end.
  bool IsFlushing() const { return !Ending() && (writing_ || (isClosing_ && !hasSentClose_)); }

 protected:
  virtual bool IsClosing() const = 0;
  virtual void StartRead(Continuation done) = 0;
  virtual void StartWrite(const std::string& text, Continuation done) = 0;
  virtual void StartClose(Continuation done) = 0;
  /// The message that was just read, unless it is binary.
  virtual std::optional<std::string> TakeText() = 0;

  void OnOpened() {
    isOpen_ = true;
    Pump();
  }

 private:
  // Called after each change to start whatever is now possible. The flags allow one read and one
  // write at a time, which is all Beast permits. After two sends and a close, the first text is
  // written, `OnWritten` comes back here for the second, and its completion starts the close
  // frame.
  void Pump() {
    // `isOpen_` must be asked before `IsClosing`: the stream also counts as closed before its
    // handshake, which would be taken for the peer hanging up.
    if (!isOpen_ || Ending()) return;
    // After a close or a bad frame Beast waits for the peer to hang up, which it may never do.
    if (IsClosing()) return End("The peer closed the connection or broke the protocol");
    if (!isReading_ && inbox_.Count() < kMaxUnreadMessages && inbox_.Bytes() < kMaxUnreadBytes) {
      isReading_ = true;
      StartRead(Then([this] { OnRead(); }));
    }
    // `writing_` holds the text until it is written, as Beast is given only a view of it.
    if (!writing_ && (writing_ = outbox_.Pop())) StartWrite(*writing_, Then([this] { OnWritten(); }));
    // An empty `writing_` here means the outbox is empty too, so the close frame follows the last
    // message; the exchange lets it start only once.
    if (!writing_ && isClosing_ && !std::exchange(hasSentClose_, true)) {
      StartClose(Then([this] { End("Closed"); }));
    }
  }

  void OnRead() {
    isReading_ = false;
    if (auto text = TakeText()) inbox_.Push(std::move(*text));
    Pump();
  }

  void OnWritten() {
    writing_.reset();
    Pump();
  }

  MessageQueue inbox_;
  MessageQueue outbox_;
  std::optional<std::string> writing_;
  bool isOpen_ = false;
  bool isReading_ = false;
  bool isClosing_ = false;
  bool hasSentClose_ = false;
};

template <class Stream>
class WebSocketConnection final : public MessageConnection {
 public:
  explicit WebSocketConnection(const Url& url, auto&... streamArguments)
      : MessageConnection(url), stream_(streamArguments...) {
    stream_.read_message_max(kMaxMessageBytes);
    stream_.auto_fragment(false);
    stream_.set_option(beast::websocket::stream_base::decorator(
        [](beast::websocket::request_type& request) { request.set(http::field::user_agent, kUserAgent); }));
  }

 private:
  Tcp::socket& Socket() override { return beast::get_lowest_layer(stream_); }

  void OnConnected() override {
    Secure(stream_.next_layer(),
           [this] { stream_.async_handshake(url_.authority, url_.Target(), Then([this] { OnOpened(); })); });
  }

  bool IsClosing() const override { return !stream_.is_open(); }
  void StartRead(Continuation done) override { stream_.async_read(buffer_, std::move(done)); }
  void StartWrite(const std::string& text, Continuation done) override {
    stream_.async_write(asio::buffer(text), std::move(done));
  }
  void StartClose(Continuation done) override {
    stream_.async_close(beast::websocket::close_code::normal, std::move(done));
  }

  std::optional<std::string> TakeText() override {
    // Reads append to the buffer, so it is emptied even after a binary message; else those bytes
    // would begin the next text.
    std::string bytes = beast::buffers_to_string(buffer_.data());
    buffer_.clear();
    return stream_.got_text() ? std::optional(std::move(bytes)) : std::nullopt;
  }

  beast::websocket::stream<Stream, false> stream_;
  beast::flat_buffer buffer_;
};

class TcpWebSocket final : public WebSocket {
 public:
  TcpWebSocket(asio::io_context& io, std::shared_ptr<MessageConnection> connection)
      : io_(io), connection_(std::move(connection)) {}

  ~TcpWebSocket() override {
    connection_->Close();
    // No later `Poll` can be relied on, so this drives the shared context itself, running other
    // connections' handlers too. It stops as soon as nothing is ready, so a peer that does not
    // answer costs no wait.
    for (int step = 0; step < kStepsToFlush && connection_->IsFlushing(); ++step) {
      if (io_.poll_one() == 0) break;
    }
    connection_->End("Closed");
  }

  std::optional<std::string> Receive() override { return connection_->Receive(); }
  void Send(std::string text) override { connection_->Send(std::move(text)); }
  std::optional<std::string> Failure() const override { return connection_->Ending(); }
  bool IsUntrusted() const override { return connection_->IsUntrusted(); }

 private:
  // Belongs to the transport, which must therefore outlive its sockets.
  asio::io_context& io_;
  std::shared_ptr<MessageConnection> connection_;
};

class TcpRequest final : public HttpRequest {
 public:
  explicit TcpRequest(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}
  ~TcpRequest() override { connection_->End("Closed"); }

  std::optional<std::string> Result() const override { return connection_->Ending(); }

 private:
  std::shared_ptr<Connection> connection_;
};

class TcpTransport final : public Transport {
 public:
  std::unique_ptr<WebSocket> OpenWebSocket(const Url& url) override {
    return std::make_unique<TcpWebSocket>(io_, Start<MessageConnection, WebSocketConnection>(url));
  }

  std::unique_ptr<HttpRequest> Get(const Url& url) override {
    return std::make_unique<TcpRequest>(Start<Connection, HttpConnection>(url));
  }

  void Poll() override {
    std::erase_if(lookUps_, [](PendingLookUp& lookUp) { return lookUp.Finish(); });
    // Bounds the work of one call, so busy peers cannot hold up the caller; handlers beyond the
    // 128th wait for the next.
    for (int step = 0; step < kStepsPerPoll; ++step) {
      if (io_.poll_one() == 0) break;
    }
  }

 private:
  struct PendingLookUp {
    // Weak, so that a pending lookup does not keep alive a connection its owner has dropped; the
    // entry then goes at the next `Poll`.
    std::weak_ptr<Connection> connection;
    std::future<Endpoints> endpoints;

    /// False while there is something to wait for.
    bool Finish() {
      const std::shared_ptr<Connection> waiting = connection.lock();
      if (!waiting) return true;
      if (endpoints.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
      waiting->Connect(endpoints.get());
      return true;
    }
  };

  template <class Base, template <class> class Kind>
  std::shared_ptr<Base> Start(const Url& url) {
    std::shared_ptr<Base> connection;
    if (url.isSecure) {
      if (!tls_) tls_ = MakeTlsContext();
      connection = std::make_shared<Kind<SecureStream>>(url, io_, *tls_);
    } else {
      connection = std::make_shared<Kind<PlainStream>>(url, io_);
    }
    // Nothing connects before the next `Poll`, even when the address is numeric and already
    // resolved.
    lookUps_.push_back({connection, StartLookUp(url)});
    return connection;
  }

  std::optional<asio::ssl::context> tls_;
  asio::io_context io_;
  // Without pending work the context would stop itself, and `poll_one` would then run nothing
  // until a restart.
  asio::executor_work_guard<asio::io_context::executor_type> keepRunning_{io_.get_executor()};
  std::vector<PendingLookUp> lookUps_;
};

}  // namespace

std::unique_ptr<Transport> MakeTcpTransport() {
  return std::make_unique<TcpTransport>();
}

}  // namespace edgewise::platform

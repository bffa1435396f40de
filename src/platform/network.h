#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pending_answers.h"
#include "platform/socket_io_client.h"

namespace edgewise::platform {

/// The game's two uses of the network. Nothing here blocks, and every timeout runs on the given clock.
class Network {
 public:
  static constexpr double kProbeTimeout = 15;
  /// `error` is empty when the page answered.
  using ProbeCallback = std::function<void(const std::string& error)>;

  Network(std::unique_ptr<Transport> transport, const Clock& clock);

  /// A client that is not yet open. It is polled for as long as it is held, which must not be longer
  /// than this object lives; a handler that lets go of it should Close it first.
  std::shared_ptr<SocketIoClient> MakeSocketIo(std::string_view address, SocketIoOptions options = {});

  /// Requests a web page, and answers once, in a later Poll. A redirection counts as an answer.
  void Probe(std::string_view address, ProbeCallback done);

  void Poll();

 private:
  struct RunningProbe {
    std::unique_ptr<HttpRequest> request;
    double deadline = 0;
    ProbeCallback done;
  };

  bool Finish(const RunningProbe& probe);

  std::unique_ptr<Transport> transport_;
  const Clock& clock_;
  std::vector<std::weak_ptr<SocketIoClient>> clients_;
  std::vector<RunningProbe> probes_;
  PendingAnswers answers_;
};

}  // namespace edgewise::platform

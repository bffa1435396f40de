/*
 * Hands out socket clients over one shared transport and probes web pages; both advance when Poll
 * is called. The transport goes first, so that clients and probes see what has just arrived. Probe
 * answers pass through a queue, so no callback runs inside Probe itself.
 */
#include "platform/network.h"

namespace edgewise::platform {

Network::Network(std::unique_ptr<Transport> transport, const Clock& clock)
    : transport_(std::move(transport)), clock_(clock) {}

std::shared_ptr<SocketIoClient> Network::MakeSocketIo(std::string_view address, SocketIoOptions options) {
  auto client = std::make_shared<SocketIoClient>(*transport_, clock_, address, std::move(options));
  clients_.push_back(client);
  return client;
}

void Network::Probe(std::string_view address, ProbeCallback done) {
  if (const std::optional<Url> url = ParseUrl(address)) {
    probes_.push_back({transport_->Get(*url), clock_.Seconds() + kProbeTimeout, std::move(done)});
  } else {
    answers_.Add([done = std::move(done)] { done("The address is not valid"); });
  }
}

void Network::Poll() {
  transport_->Poll();
  // Entries leave the list only here, so it can only grow during the loop below and the indices
  // stay valid.
  std::erase_if(clients_, [](const auto& client) { return client.expired(); });
  // By index, since a handler may make another client.
  for (std::size_t i = 0, count = clients_.size(); i < count; ++i) {
    if (const auto client = clients_[i].lock()) client->Poll();
  }
  std::erase_if(probes_, [this](const RunningProbe& probe) { return Finish(probe); });
  answers_.Deliver();
}

// Queues the answer instead of calling it, because a callback that starts another probe would
// change probes_ while Poll is erasing from it.
bool Network::Finish(const RunningProbe& probe) {
  const std::optional<std::string> result = probe.request->Result();
  if (!result && clock_.Seconds() < probe.deadline) return false;
  answers_.Add([done = probe.done, error = result.value_or("The request timed out")] { done(error); });
  return true;
}

}  // namespace edgewise::platform

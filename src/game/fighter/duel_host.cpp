/*
 * Keeps a single installed host, which a later Install replaces. The owner is checked before the
 * plain pointer is used, since the pointer cannot show that its host has gone.
 */
#include "game/fighter/duel_host.h"

#include "engine/base/engine.h"

namespace edgewise {
namespace {

struct Installed {
  Owner owner;
  DuelHost* host = nullptr;
};

}  // namespace

void DuelHost::Install(Owner owner, DuelHost& host) {
  Engine::Local<Installed>() = {owner, &host};
}

DuelHost& DuelHost::Current() {
  const Installed& installed = Engine::Local<Installed>();
  if (!installed.owner) throw std::logic_error("nobody runs a duel");
  return *installed.host;
}

}  // namespace edgewise

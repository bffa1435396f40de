#pragma once

#include <map>

#include "engine/base/engine.h"
#include "platform/ads.h"

namespace edgewise {

/// Shares the events of the mediation service, which takes only one listener.
class AdEvents final : public Tracked {
 public:
  AdEvents();

  static Signal<>& On(platform::AdEvent event) { return Engine::Local<AdEvents>().signals_[event]; }

 private:
  std::map<platform::AdEvent, Signal<>> signals_;
};

}  // namespace edgewise

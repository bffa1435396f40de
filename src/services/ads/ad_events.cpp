#include "services/ads/ad_events.h"

#include "engine/base/fault.h"
#include "platform/platform.h"

namespace edgewise {

AdEvents::AdEvents() {
  Engine::Current().Platform().ads->SetListener([self = Ref(this)](platform::AdEvent event) {
    // A fault in one event must not swallow the closing event that follows it.
    if (self) Guarded(self->signals_[event]);
  });
}

}  // namespace edgewise

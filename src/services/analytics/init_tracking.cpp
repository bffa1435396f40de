#include "core/boot/loading_step.h"
#include "engine/scene/register.h"
#include "services/analytics/tracking_manager.h"

namespace edgewise {

/// The loading step that starts the analytics services. It does not wait for them.
class InitTracking final : public LoadingStep {
 public:
  void DoLoad(Action onDone) override {
    TrackingManager::Ins()->InitTracking();
    onDone();
  }

  EDGEWISE_FIELDS(InitTracking, (LoadingStep))
};

EDGEWISE_COMPONENT(InitTracking)

}  // namespace edgewise

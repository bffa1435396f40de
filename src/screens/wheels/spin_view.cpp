/*
 * Subscribes to the wheel controller on creation, and answers its ad requests by calling onDone at
 * once.
 */
#include "screens/wheels/spin_view.h"

#include "engine/scene/register.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(SpinView)

void SpinView::OnCreate() {
  View::OnCreate();
  spinController->onRequestAd.Add(this, &SpinView::OnRequestAd);
}

void SpinView::OnRequestAd(const Action& onDone) {
  log::Info("Watch Ads");
  onDone();
}

}  // namespace edgewise

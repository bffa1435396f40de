#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// One piece of the start-up. The boot loader runs those on its object one after another.
class LoadingStep : public Component {
 public:
  /// Calls `onDone` exactly once, now or later.
  virtual void DoLoad(Action onDone) = 0;

  EDGEWISE_FIELDS(LoadingStep, (Component))
};

}  // namespace edgewise

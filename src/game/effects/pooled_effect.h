#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// Hands a pool's copy back when its time is up. Hiding the copy earlier calls that off, so an old timer
/// never cuts its next use short.
class PooledEffect final : public Component {
 public:
  static PooledEffect& Of(SceneObject& copy) { return copy.GetOrAdd<PooledEffect>(); }
  /// Rescues the effects that hang on an object which is going away.
  static void ReleaseAllBelow(SceneObject& holder);

  /// In game time; add `.RealTime()` for real time.
  Tween ReleaseAfter(float seconds);
  /// Stops its tweens, hides it and detaches it.
  void Release();

 private:
  void OnDisable() override;

  Tween timer_;

  EDGEWISE_FIELDS(PooledEffect, (Component))
};

}  // namespace edgewise

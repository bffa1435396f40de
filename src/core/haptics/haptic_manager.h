#pragma once

#include "core/singletons/singleton_mono.h"
#include "engine/base/date_time.h"
#include "platform/haptics.h"

namespace edgewise {

namespace platform {
EDGEWISE_ENUM(HapticKind, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None)
}
using platform::HapticKind;

/// Passes haptics to the device while they are switched on.
class HapticManager final : public SingletonMono<HapticManager> {
 public:
  void DoHaptic(HapticKind kind, bool fallback = false) const;
  void DoVibrate() const;
  void SwitchHaptic() { IsHapticAvailable = !IsHapticAvailable; }

  bool IsHapticAvailable = true;

  EDGEWISE_FIELDS(HapticManager, (SingletonMono<HapticManager>))
};

/// Fires a haptic, and moves `lastTime` to now, unless the last one was at most `gap` seconds ago.
void DoHapticAfterGap(HapticKind kind, float gap, DateTime& lastTime);

/// One haptic for buttons and animations to fire, at most once in an interval.
class HapticSource final : public Component {
 public:
  void DoHaptic() { DoHapticAfterGap(type, interval, lastTime); }

  HapticKind type = HapticKind::Selection;
  float interval = 1;

 private:
  DateTime lastTime;

  EDGEWISE_FIELDS(HapticSource, (Component), type, interval)
};

}  // namespace edgewise

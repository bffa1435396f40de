/*
 * Plays haptics on the device while the switch is on, and spaces repeated ones by a minimum gap.
 */
#include "core/haptics/haptic_manager.h"

#include "engine/scene/register.h"
#include "platform/platform.h"

namespace edgewise {

EDGEWISE_COMPONENT(HapticManager, DoVibrate, SwitchHaptic)
EDGEWISE_COMPONENT(HapticSource, DoHaptic)

void HapticManager::DoHaptic(HapticKind kind, bool /*fallback*/) const {
  if (IsHapticAvailable) Engine::Current().Platform().haptics->Play(kind);
}

void HapticManager::DoVibrate() const {
  if (IsHapticAvailable) Engine::Current().Platform().haptics->Vibrate();
}

void DoHapticAfterGap(HapticKind kind, float gap, DateTime& lastTime) {
  const DateTime now = DateTime::UtcNow();
  const bool wasClockSetBack = now < lastTime;
  // With a gap of 1 and a last time of 10.0, 11.0 is still silent and 11.1 fires. Without the
  // clock check, a clock set back would mute haptics until it caught up.
  if (!wasClockSetBack && lastTime + TimeSpan::FromSeconds(gap) >= now) return;
  lastTime = now;
  HapticManager::Ins()->DoHaptic(kind);
}

}  // namespace edgewise

#pragma once

#include <filesystem>

#include "platform/clock.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/headless_window.h"
#include "platform/platform.h"

namespace edgewise::platform {

struct HeadlessOptions {
  std::filesystem::path dataDir;
  glm::ivec2 size{540, 960};
  bool allowNetwork = false;
};

/// The platform of tests and the test driver: real stores in `dataDir`, no sound, and a clock, window,
/// haptics and device that the functions below give control of. Throws StorageError while another
/// platform holds the folder.
Platform MakeHeadlessPlatform(const HeadlessOptions& options);

inline SimulatedClock& SimulatedClockOf(Platform& platform) {
  return dynamic_cast<SimulatedClock&>(*platform.clock);
}
inline HeadlessWindow& HeadlessWindowOf(Platform& platform) {
  return dynamic_cast<HeadlessWindow&>(*platform.window);
}
inline HapticsRecorder& HapticsRecorderOf(Platform& platform) {
  return dynamic_cast<HapticsRecorder&>(*platform.haptics);
}
inline FixedDevice& FixedDeviceOf(Platform& platform) {
  return dynamic_cast<FixedDevice&>(*platform.device);
}

}  // namespace edgewise::platform

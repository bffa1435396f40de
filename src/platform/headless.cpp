/*
 * Puts together a platform from simulated parts, with a real data folder.
 */
#include "platform/headless.h"

#include "platform/assembly.h"
#include "platform/audio_output.h"

namespace edgewise::platform {

Platform MakeHeadlessPlatform(const HeadlessOptions& options) {
  Platform platform;
  // The concrete types made here must match the header's accessors, whose reference casts throw
  // std::bad_cast on any other.
  platform.clock = std::make_unique<SimulatedClock>();
  OpenDataFolder(platform, options.dataDir);
  platform.window = std::make_unique<HeadlessWindow>(options.size);
  platform.audio = std::make_unique<SilentAudio>();
  platform.haptics = std::make_unique<HapticsRecorder>();
  platform.device = std::make_unique<FixedDevice>();
  OpenServices(platform, options.allowNetwork);
  return platform;
}

}  // namespace edgewise::platform

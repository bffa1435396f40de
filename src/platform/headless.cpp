#include "platform/headless.h"

#include "platform/audio_output.h"
#include "platform/data_folder.h"

namespace edgewise::platform {

Platform MakeHeadlessPlatform(const HeadlessOptions& options) {
  Platform platform;
  platform.clock = std::make_unique<SimulatedClock>();
  OpenDataFolder(platform, options.dataDir);
  platform.window = std::make_unique<HeadlessWindow>(options.size);
  platform.audio = std::make_unique<SilentAudio>();
  platform.haptics = std::make_unique<HapticsRecorder>();
  platform.device = std::make_unique<FixedDevice>();
  return platform;
}

}  // namespace edgewise::platform

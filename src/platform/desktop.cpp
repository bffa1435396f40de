/*
 * Puts the parts of a platform together for this machine, with silent audio that a later call can
 * replace, and works out where its data and program lie.
 */
#include "platform/desktop.h"

#include <cstdlib>

#include "platform/assembly.h"
#include "platform/audio_output.h"
#include "platform/desktop_window.h"
#include "platform/device.h"
#include "platform/haptics.h"
#include "platform/system_clock.h"

namespace edgewise::platform {

std::filesystem::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // Only an absolute path counts: a relative, empty or unset value falls through to HOME.
  if (data && *data == '/') return std::filesystem::path(data) / "edgewise";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/edgewise";
}

std::filesystem::path ProgramFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

Platform MakeDesktopPlatform(const DesktopOptions& options) {
  Platform platform;
  platform.clock = std::make_unique<SystemClock>();
  // Comes before the window, so that a second copy of the game fails without showing one.
  OpenDataFolder(platform, options.dataDir);
  platform.window = OpenDesktopWindow(options.title, options.size);
  platform.audio = std::make_unique<SilentAudio>();
  platform.haptics = OpenRumbleHaptics();
  platform.device = OpenDesktopDevice();
  OpenServices(platform, options.allowNetwork);
  return platform;
}

void OpenSoundDevice(Platform& platform) {
  platform.audio = OpenAudioOutput();
}

}  // namespace edgewise::platform

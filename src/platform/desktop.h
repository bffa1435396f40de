#pragma once

#include <filesystem>
#include <string>

#include <glm/vec2.hpp>

#include "platform/platform.h"

namespace edgewise::platform {

/// $XDG_DATA_HOME/edgewise, or ~/.local/share/edgewise.
std::filesystem::path DefaultDataFolder();
/// The folder of the running program.
std::filesystem::path ProgramFolder();

struct DesktopOptions {
  std::filesystem::path dataDir = DefaultDataFolder();
  glm::ivec2 size{540, 960};
  std::string title = "Edgewise";
  bool allowNetwork = true;
};

/// The real machine. Throws a one-sentence std::runtime_error when there is no display or no OpenGL ES 3,
/// or when another copy of the game holds the data folder. Its sound stays silent until OpenSoundDevice:
/// the sound library can take a tenth of a second to look for a device, which the first frame need not wait
/// for.
Platform MakeDesktopPlatform(const DesktopOptions& options);

/// Gives the platform the machine's sound device, or leaves it silent with one warning when there is none.
/// Only before the engine has used the silent output: whoever holds that would be left holding nothing.
void OpenSoundDevice(Platform& platform);

}  // namespace edgewise::platform

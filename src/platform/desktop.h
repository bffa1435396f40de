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
/// or when another copy of the game holds the data folder.
Platform MakeDesktopPlatform(const DesktopOptions& options);

}  // namespace edgewise::platform

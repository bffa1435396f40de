#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/base/engine.h"
#include "platform/desktop.h"

namespace CLI {
class App;
}

namespace edgewise {

/// The command line that the game and its test driver share.
struct RunOptions {
  void AddTo(CLI::App& commandLine);
  /// `defaultSeed` counts when none was given.
  EngineOptions ForEngine(std::uint64_t defaultSeed) const;

  std::filesystem::path dataDir = platform::DefaultDataFolder();
  std::string scene;
  std::vector<std::string> settingOverrides;
  std::string backend;
  glm::ivec2 size{540, 960};
  std::optional<std::uint64_t> seed;
};

/// What is wrong with a folder named on the command line, in a sentence that can follow the option's name, or
/// nothing. Makes the folder if it is missing, so that a name that can never hold files stops the run at
/// once.
std::string CheckFolder(const std::string& text);

/// When the command line asks for the shader warm-up's run (engine/render/shader_warm_up.h), runs it and
/// returns its exit status.
std::optional<int> RunShaderWarmUpIfAsked(int argc, char** argv);

}  // namespace edgewise

#include "app/run_options.h"

#include <cstdio>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

namespace edgewise {
namespace {

constexpr int kSmallestSide = 64, kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size{};
  char rest = 0;
  const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!isPair || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192");
  }
  return size;
}

/// Beside the program in a build folder; under share/ once installed.
std::filesystem::path ContentFolder() {
  const std::filesystem::path built = platform::ProgramFolder() / "content";
  return exists(built) ? built : platform::ProgramFolder().parent_path() / "share/edgewise/content";
}

}  // namespace

void RunOptions::AddTo(CLI::App& commandLine) {
  commandLine.add_option("--data-dir", dataDir, "Saves, preferences, queue and service output")
      ->type_name("DIR")
      ->capture_default_str();
  commandLine.add_option("--scene", scene, "After boot, load this scene instead of the first game scene")
      ->type_name("NAME");
  commandLine
      .add_option("--set", settingOverrides,
                  "Override a settings field for this run; repeatable; nested with dots")
      ->type_name("Asset.field=JSON")
      ->allow_extra_args(false);
  commandLine.add_option("--backend", backend, "The backend's address")->type_name("URI");
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); },
          "The window's size (540x960)")
      ->type_name("WxH");
  commandLine.add_option("--seed", seed, "The seed of every random draw")->type_name("N");
}

EngineOptions RunOptions::ForEngine(std::uint64_t defaultSeed) const {
  EngineOptions options{seed.value_or(defaultSeed), {ContentFolder()}, settingOverrides};
  if (!backend.empty()) {
    options.settingOverrides.push_back("ServiceSetting.backendUri=" + nlohmann::json(backend).dump());
  }
  return options;
}

}  // namespace edgewise

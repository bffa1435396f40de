/*
 * Turns the command line into checked values and those into the engine's options. AddTo ties the
 * options to this object's fields, with checks and parsers that reject bad text during parsing.
 * ForEngine is called afterwards; it adds the content folder and rewrites the backend's address as
 * one more setting override. RunShaderWarmUpIfAsked looks at the raw arguments and needs none of
 * this.
 */
#include "app/run_options.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/render/shader_warm_up.h"
#include "platform/url.h"

namespace edgewise {
namespace {

using namespace std::string_literals;

constexpr int kSmallestSide = 64, kLargestSide = 8192;

glm::ivec2 ParseSize(const std::string& text) {
  glm::ivec2 size{};
  char rest = 0;
  // Exactly two fields must be filled: in 540x960px the last one catches the p, the count is 3 and
  // the text is refused. At most five characters are read per number, so neither can overflow an
  // int.
  const bool isPair = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
  if (!isPair || std::min(size.x, size.y) < kSmallestSide || std::max(size.x, size.y) > kLargestSide) {
    throw CLI::ValidationError("--size", "expected WxH, each from 64 to 8192");
  }
  return size;
}

// Each check returns what is wrong in a sentence that can follow the option's name, or nothing.

std::string CheckBackend(const std::string& text) {
  const bool isWebSocket = text.starts_with("ws://") || text.starts_with("wss://");
  // The scheme is tested as well as the form, so a well-formed address of another kind is refused
  // too.
  if (!isWebSocket || !platform::ParseUrl(text)) return "expected a ws:// or wss:// address, not " + text;
  return {};
}

std::string CheckScene(const std::string& text) {
  return text.empty() ? "expected the name of a scene, and it is empty" : "";
}

std::uint64_t ParseSeed(const std::string& text) {
  std::uint64_t seed = 0;
  // For an unsigned type, from_chars accepts no sign or leading space, and it reports an empty
  // text or an overflow through error. It stops at the first character that is no digit, so 12a
  // leaves end short of the text's end and is refused.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc{} || end != text.data() + text.size()) {
    throw CLI::ValidationError("--seed",
                               fmt::format("expected a whole number from 0 to {}, not {}", UINT64_MAX, text));
  }
  return seed;
}

/// Beside the program in a build folder; under share/ once installed.
std::filesystem::path ContentFolder() {
  const std::filesystem::path built = platform::ProgramFolder() / "content";
  return exists(built) ? built : platform::ProgramFolder().parent_path() / "share/edgewise/content";
}

}  // namespace

std::string CheckFolder(const std::string& text) {
  if (text.empty()) return "expected a folder, and the name is empty";
  const std::filesystem::path folder(text);
  std::error_code error;
  // With an error code these calls do not throw for a path that cannot be examined.
  // create_directories then sets the code afresh and decides; a folder that already exists is no
  // error to it.
  if (exists(folder, error) && !is_directory(folder, error)) return text + " is a file, not a folder";
  create_directories(folder, error);
  if (error) return fmt::format("cannot make the folder {}: {}", text, error.message());
  return {};
}

// The options are bound to the fields and two lambdas keep this, so the object must stay in place
// until parsing is over.
void RunOptions::AddTo(CLI::App& commandLine) {
  // Only what is wrong, in one line.
  commandLine.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + "\n"s; });
  commandLine.add_option("--data-dir", dataDir, "Saves, preferences, queue and service output")
      ->type_name("DIR")
      ->capture_default_str()
      ->check(CheckFolder);
  commandLine.add_option("--scene", scene, "After boot, load this scene instead of the first game scene")
      ->type_name("NAME")
      ->check(CheckScene);
  // Each --set takes a single value, so the words after it are not swallowed into the list;
  // repeating the option appends to it.
  commandLine
      .add_option("--set", settingOverrides,
                  "Override a settings field for this run; repeatable; nested with dots")
      ->type_name("Asset.field=JSON")
      ->allow_extra_args(false);
  commandLine.add_option("--backend", backend, "The backend's address")
      ->type_name("URI")
      ->check(CheckBackend);
  commandLine
      .add_option_function<std::string>(
          "--size", [this](const std::string& text) { size = ParseSize(text); },
          "The window's size (540x960)")
      ->type_name("WxH");
  commandLine
      .add_option_function<std::string>(
          "--seed", [this](const std::string& text) { seed = ParseSeed(text); },
          "The seed of every random draw")
      ->type_name("N");
}

EngineOptions RunOptions::ForEngine(std::uint64_t defaultSeed) const {
  EngineOptions options{seed.value_or(defaultSeed), {ContentFolder()}, settingOverrides};
  if (!backend.empty()) {
    // dump puts the address in quotes and escapes it, because an override's value is written as
    // JSON. It is appended, so it stands after any --set that names the same field.
    options.settingOverrides.push_back("ServiceSetting.backendUri=" + nlohmann::json(backend).dump());
  }
  return options;
}

std::optional<int> RunShaderWarmUpIfAsked(int argc, char** argv) {
  // The argument must stand alone; with anything beside it, the command line is parsed as an
  // ordinary run.
  if (argc != 2 || argv[1] != gl::kWarmUpArgument) return std::nullopt;
  return gl::RunShaderWarmUp(std::cin);
}

}  // namespace edgewise

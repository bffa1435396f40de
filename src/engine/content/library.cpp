/*
 * Finds and reads files in the content folders, keeps parsed JSON for the run and applies the
 * run's setting overrides. Parsed documents and the names-only switch belong to the running
 * engine, while the lists of asset types and settings checks are shared by the process. Overrides
 * are parsed afresh from the options wherever they are needed. CheckSettingOverrides and
 * LoadChangedSettings both work on the registered assets that ChangedSettings picks out.
 */
#include "engine/content/library.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace edgewise {
namespace {

namespace fs = std::filesystem;

// A map keeps its elements in place as others are added, which the references from ReadContentJson
// and the nodes made from them rely on.
struct Documents : std::map<std::string, Document, std::less<>> {};

using AssetRelease = void (*)(std::string_view name);

// Built on the first call, so that even a registration during static initialisation finds it
// ready.
std::vector<AssetRelease>& AssetTypes() {
  static std::vector<AssetRelease> types;
  return types;
}

struct SettingsCheck {
  std::string (*name)();
  void (*check)();
  void (*load)();
};

std::vector<SettingsCheck>& SettingsChecks() {
  static std::vector<SettingsCheck> checks;
  return checks;
}

struct ReadsNamesOnly {
  bool isOn = false;
};

// The first folder that has the file wins, so earlier folders take precedence over later ones. The
// error code makes a path that cannot be examined count as missing instead of throwing.
std::optional<fs::path> Locate(std::string_view path) {
  std::error_code error;
  for (const std::string& folder : Engine::Current().Options().contentFolders) {
    fs::path file = fs::path(folder) / path;
    if (fs::is_regular_file(file, error)) return file;
  }
  return std::nullopt;
}

std::string SettingsPath(std::string_view name) {
  return fmt::format("settings/{}.json", name);
}

struct SettingOverride {
  explicit SettingOverride(const std::string& written) : text(written) {
    // "Door.hinge.speed=2.5" gives the asset "Door", the pointer "/hinge/speed" and the value
    // "2.5". In "Door=2.5" the first dot comes after the equals sign, so it is refused. Only the
    // first equals sign splits, so the value may contain more.
    const std::size_t dot = text.find('.'), equals = text.find('=');
    if (equals == std::string::npos || dot > equals) Fail("expected Asset.field=JSON");
    asset = text.substr(0, dot);
    pointer = text.substr(dot, equals - dot);
    std::ranges::replace(pointer, '.', '/');
    value = text.substr(equals + 1);
  }

  /// A value that is not JSON counts as a text, which spares the shell's quotes.
  void ApplyTo(Json& settings) const {
    try {
      // A missing member is created rather than refused, so a misspelt field comes to light only
      // when the settings are read and unknown keys are rejected. Stepping into a plain value,
      // such as a number, throws.
      settings[Json::json_pointer(pointer)] = Json::accept(value) ? Json::parse(value) : Json(value);
    } catch (const Json::exception&) {
      Fail("no such field");
    }
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw ContentError(fmt::format("--set {}: {}", text, reason));
  }

  std::string text, asset, pointer, value;
};

// The set makes an asset with several overrides appear once. One without a registered check is
// passed over in silence.
std::vector<SettingsCheck> ChangedSettings() {
  std::set<std::string> changed;
  for (const std::string& text : Engine::Current().Options().settingOverrides) {
    changed.insert(SettingOverride(text).asset);
  }
  std::vector<SettingsCheck> checks;
  std::ranges::copy_if(SettingsChecks(), std::back_inserter(checks),
                       [&](const SettingsCheck& asset) { return changed.contains(asset.name()); });
  return checks;
}

}  // namespace

bool detail::AddAssetType(AssetRelease releaseIfUnused) {
  AssetTypes().push_back(releaseIfUnused);
  return true;
}

bool detail::AddSettingsCheck(std::string (*name)(), void (*check)(), void (*load)()) {
  SettingsChecks().push_back({name, check, load});
  return true;
}

// Remembers the earlier state, so that the end of a nested guard leaves the outer one in force.
detail::NamesOnly::NamesOnly() : wasOn_(std::exchange(Engine::Local<ReadsNamesOnly>().isOn, true)) {}

detail::NamesOnly::~NamesOnly() {
  Engine::Local<ReadsNamesOnly>().isOn = wasOn_;
}

bool detail::NamesOnly::IsOn() {
  return Engine::Local<ReadsNamesOnly>().isOn;
}

// The name does not tell the type, so every cache is asked; assets of different types may share a
// name.
void ReleaseUnusedAsset(std::string_view name) {
  for (const AssetRelease releaseIfUnused : AssetTypes()) releaseIfUnused(name);
}

bool ContentExists(std::string_view path) {
  return Locate(path).has_value();
}

std::string ReadContentBytes(std::string_view path) {
  const auto file = Locate(path);
  if (!file) throw ContentError(fmt::format("{}: no such file", path));
  // Opened at its end, so that the position gives the size. A stream that failed to open gets size
  // 0 and then fails the read below, while an empty file passes.
  std::ifstream stream(*file, std::ios::binary | std::ios::ate);
  std::string bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
  if (!stream.seekg(0).read(bytes.data(), std::ssize(bytes)))
    throw ContentError(fmt::format("{}: cannot be read", path));
  return bytes;
}

const Document& ReadContentJson(std::string_view path) {
  auto& documents = Engine::Local<Documents>();
  if (const auto cached = documents.find(path); cached != documents.end()) return cached->second;
  // Reading and parsing come before the insertion, so a failure caches nothing and the next call
  // tries again.
  return documents.emplace(path, Document::Parse(std::string(path), ReadContentBytes(path))).first->second;
}

std::vector<std::string> ListContent(std::string_view folder, std::string_view suffix) {
  std::set<std::string> names;
  std::error_code error;
  for (const std::string& root : Engine::Current().Options().contentFolders) {
    // With the error code, a root that lacks this folder yields no entries instead of throwing.
    for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, error)) {
      const std::string name = entry.path().filename();
      if (name.ends_with(suffix)) names.insert(name.substr(0, name.size() - suffix.size()));
    }
  }
  return {names.begin(), names.end()};
}

Document ReadSettingsJson(std::string_view name) {
  const std::string path = SettingsPath(name);
  // Takes a copy, since the parsed document is gone after this statement and the overrides need
  // something to change.
  Json settings = Document::Parse(path, ReadContentBytes(path)).Root().Raw();
  // Applied in the order given, so the last override of a field wins.
  for (const std::string& text : Engine::Current().Options().settingOverrides) {
    if (const SettingOverride change(text); change.asset == name) change.ApplyTo(settings);
  }
  return {path, std::move(settings)};
}

void CheckSettingOverrides() {
  for (const std::string& text : Engine::Current().Options().settingOverrides) {
    const SettingOverride change(text);
    // Tested for every override first, because ChangedSettings would skip an unknown asset without
    // a word.
    if (!ContentExists(SettingsPath(change.asset))) change.Fail("no such settings asset");
  }
  for (const SettingsCheck& asset : ChangedSettings()) asset.check();
}

void LoadChangedSettings() {
  for (const SettingsCheck& asset : ChangedSettings()) asset.load();
}

}  // namespace edgewise

#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/engine.h"
#include "engine/content/document.h"

/// The running engine's content. Paths start at the content folder: "images/icons/coin.png".
namespace edgewise {

bool ContentExists(std::string_view path);
/// Throws a ContentError that names the file when it cannot be read.
std::string ReadContentBytes(std::string_view path);
/// A JSON file, parsed once for the run.
const Document& ReadContentJson(std::string_view path);
/// The files directly in `folder` that end in `suffix`: their names without it, sorted.
std::vector<std::string> ListContent(std::string_view folder, std::string_view suffix);

/// "settings/<name>.json" with this run's overrides applied.
Document ReadSettingsJson(std::string_view name);
/// Throws a ContentError for an override that is malformed or names no settings asset, or when an asset
/// that an override changes holds a value of the wrong kind or an unknown key. It loads no asset.
void CheckSettingOverrides();
/// Loads each asset that an override changes, as its first use would, so that the checks that need its
/// assets refuse a bad override before the services start rather than in the middle of a run.
void LoadChangedSettings();

/// Something loaded from a content file and shared by all who name it. Its type has
/// `static Asset<T> Load(const std::string& name)`, which throws ContentError, and may have
/// `static Asset<T> Read(const ContentNode&)` to let content write one in place.
template <class T>
using Asset = std::shared_ptr<T>;

namespace detail {
template <class T>
struct AssetCache : std::map<std::string, Asset<T>, std::less<>> {};

template <class T>
void ReleaseIfUnused(std::string_view name) {
  auto& cache = Engine::Local<AssetCache<T>>();
  const auto found = cache.find(name);
  if (found != cache.end() && found->second.use_count() == 1) cache.erase(found);
}

/// Makes ReleaseUnusedAsset look into the cache of one more type. The list holds types, not assets, so it
/// serves every engine of the process.
bool AddAssetType(void (*releaseIfUnused)(std::string_view name));

/// How CheckSettingOverrides and LoadChangedSettings read one settings asset: `name` gives the asset's
/// name; `check` and `load` throw a ContentError when it is bad. Process-wide, as AddAssetType.
bool AddSettingsCheck(std::string (*name)(), void (*check)(), void (*load)());

/// While one lives, reading an asset's name loads nothing, a reference resolves to nothing and a record
/// is not asked to Check itself: a check reads settings before the devices that their assets need.
class NamesOnly {
 public:
  NamesOnly();
  ~NamesOnly();
  NamesOnly(const NamesOnly&) = delete;
  NamesOnly& operator=(const NamesOnly&) = delete;
  static bool IsOn();

 private:
  bool wasOn_;
};
}  // namespace detail

/// Loads on first use, and keeps the asset for the run or until ReleaseUnusedAsset.
template <class T>
Asset<T> LoadAsset(std::string_view name) {
  [[maybe_unused]] static const bool kIsListed = detail::AddAssetType(&detail::ReleaseIfUnused<T>);
  auto& cache = Engine::Local<detail::AssetCache<T>>();
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  const std::string key(name);
  Asset<T> asset = T::Load(key);
  cache.emplace(key, asset);
  return asset;
}

/// Lets go of the asset of that name, of whatever type, if nothing but the cache holds it, so that its memory
/// goes back; naming it again loads it anew. One still in use stays, so that all who name it share one copy.
void ReleaseUnusedAsset(std::string_view name);

}  // namespace edgewise

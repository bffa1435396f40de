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
/// Throws a ContentError for an override that is malformed or names no settings asset.
void CheckSettingOverrides();

/// Something loaded from a content file and shared by all who name it. Its type has
/// `static Asset<T> Load(const std::string& name)`, which throws ContentError, and may have
/// `static Asset<T> Read(const ContentNode&)` to let content write one in place.
template <class T>
using Asset = std::shared_ptr<T>;

namespace detail {
template <class T>
struct AssetCache : std::map<std::string, Asset<T>, std::less<>> {};
}  // namespace detail

/// Loads on first use, and keeps the asset for the run.
template <class T>
Asset<T> LoadAsset(std::string_view name) {
  auto& cache = Engine::Local<detail::AssetCache<T>>();
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  const std::string key(name);
  Asset<T> asset = T::Load(key);
  cache.emplace(key, asset);
  return asset;
}

}  // namespace edgewise

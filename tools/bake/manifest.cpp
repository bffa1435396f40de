/*
 * Stores the record of an output folder as JSON inside that folder, and reads it back for the next
 * build. Read gives either a whole manifest or an empty one.
 */
#include "bake/manifest.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "bake/files.h"

namespace edgewise::bake {
namespace {

constexpr const char* kFileName = ".bake-manifest";

// Any ".." counts, even in a path such as a/../b that ends up inside.
bool LeavesFolder(const std::filesystem::path& path) {
  return path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
}

}  // namespace

Manifest Manifest::Read(const std::filesystem::path& outputFolder) {
  try {
    const auto json = nlohmann::json::parse(ReadFile(outputFolder / kFileName));
    Manifest manifest;
    json.at("tool").get_to(manifest.toolStamp);
    json.at("outputs").get_to(manifest.outputs);
    // Listed files may get deleted.
    std::erase_if(manifest.outputs, [](const auto& entry) { return LeavesFolder(entry.first); });
    return manifest;
  } catch (const std::exception&) {
    // An entry of the wrong type lands here too, and what was already read is dropped with it.
    return {};
  }
}

void Manifest::Write(const std::filesystem::path& outputFolder) const {
  WriteFile(outputFolder / kFileName, nlohmann::json{{"tool", toolStamp}, {"outputs", outputs}}.dump(1));
}

}  // namespace edgewise::bake

/*
 * Reads and writes scenario files below the data folder, turning the full paths that callers use
 * into names relative to that folder. LoadJsonData builds the path from the current folder and
 * jsonFileName, parses the text and replaces lightingScenariosData. It does not change the scene's
 * lighting; that takes a call to Load.
 */
#include "core/lighting/change_lightmap.h"
#include "engine/content/read.h"
#include "engine/scene/references.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

namespace fs = std::filesystem;

constexpr const char* kResources = "Resources/";

platform::Files& DataFolder() {
  return *Engine::Current().Platform().files;
}

/// The name by which the data folder knows a full path.
std::string NameOf(const fs::path& path) {
  // Only the parent of "file" matters, which is the folder's root: root/Resources/a/x.txt becomes
  // Resources/a/x.txt.
  return path.lexically_relative(DataFolder().PathOf("file").parent_path());
}

}  // namespace

std::string ChangeLightmap::GetResourcesDirectory(const std::string& dir) {
  return DataFolder().PathOf(kResources + dir).string() + "/";
}

bool ChangeLightmap::CheckResourcesDirectoryExists(const std::string& dir) {
  std::error_code error;
  // With an error code, a failed query gives false instead of throwing.
  return fs::is_directory(GetResourcesDirectory(dir), error);
}

void ChangeLightmap::CreateResourcesDirectory(const std::string& dir) {
  std::error_code error;
  // A directory that exists already is no error.
  fs::create_directories(GetResourcesDirectory(dir), error);
  if (error) throw platform::StorageError(GetResourcesDirectory(dir) + ": " + error.message());
}

void ChangeLightmap::WriteJsonFile(const std::string& path, std::string_view json) {
  DataFolder().Replace(NameOf(path + jsonFileName), json);
  absoluteName = path + jsonFileName;
}

std::string ChangeLightmap::GetJsonFile(const std::string& f) {
  return DataFolder().Read(NameOf(f)).value_or("");
}

const ChangeLightmap::LightingScenarioData& ChangeLightmap::LoadJsonData() {
  // Set before reading, so it also names a file that then fails.
  absoluteName = GetResourcesDirectory(m_resourceFolder) + jsonFileName;
  try {
    const Document file = Document::Parse(absoluteName, GetJsonFile(absoluteName));
    // Assigned only once everything has been read, so a bad file leaves the earlier scenario in
    // place.
    return lightingScenariosData = ReadAs<LightingScenarioData>(file.Root().WithScope(Object()));
  } catch (const ContentError& error) {
    // The data folder is not the game's content: a bad file there must not end the run.
    throw platform::StorageError(error.what());
  }
}

}  // namespace edgewise

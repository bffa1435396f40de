#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace edgewise::bake {

/// What a build did. Outputs are named by their paths below the output folder, in order.
struct BuildReport {
  std::vector<std::string> baked;
  std::vector<std::string> removed;
  /// One message for each source that could not be baked; its last good output stays.
  std::vector<std::string> errors;
};

/// Brings `outputFolder` up to date with `sourceFolder`: bakes, in parallel, whatever has changed, and
/// removes the outputs of sources that are gone. A new `toolStamp` bakes everything again.
BuildReport Build(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder,
                  const std::string& toolStamp);

}  // namespace edgewise::bake

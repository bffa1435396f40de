#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "bake/job.h"

namespace edgewise::bake {

/// Turns one kind of source into the file that the game reads.
struct Baker {
  std::string_view sourceSuffix;
  std::string_view outputSuffix;
  /// Returns the output's bytes, or throws. Runs on several threads at once. Null if there is no output.
  std::string (*bake)(Job& job);

  std::filesystem::path OutputOf(const std::filesystem::path& source) const;
};

/// The baker for a file, by the end of its name. A file of no known kind is copied.
const Baker& BakerFor(const std::filesystem::path& source);

}  // namespace edgewise::bake

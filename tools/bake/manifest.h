#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace edgewise::bake {

/// The stamp of each file that an output was made from. Paths count from the content folder.
using InputStamps = std::map<std::string, std::string>;

/// What earlier builds put into an output folder. Files that it does not list belong to someone else.
struct Manifest {
  /// Identifies the program that baked the outputs.
  std::string toolStamp;
  /// By the output's path below the folder.
  std::map<std::string, InputStamps> outputs;

  /// A missing or damaged manifest reads as empty, which only means that everything is baked again.
  static Manifest Read(const std::filesystem::path& outputFolder);
  void Write(const std::filesystem::path& outputFolder) const;

  bool operator==(const Manifest&) const = default;
};

}  // namespace edgewise::bake

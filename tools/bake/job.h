#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/source.h"

namespace edgewise::bake {

/// The baking of one source. It notes every file that the baker reads, so that a change to any of them
/// bakes the source again.
class Job {
 public:
  /// `file` is the source; `root` is the content folder that it lies in.
  Job(std::filesystem::path root, std::filesystem::path file)
      : root_(std::move(root)), file_(std::move(file)) {
    DependOn(file_);
  }

  const std::filesystem::path& Root() const { return root_; }
  const std::filesystem::path& File() const { return file_; }

  /// Reads the source, or another JSON file that it needs.
  Source Load() { return Load(file_); }
  Source Load(const std::filesystem::path& file) {
    DependOn(file);
    return Source::Load(file);
  }

  /// Call this before reading the file: an edit made meanwhile is then picked up by the next build.
  void DependOn(const std::filesystem::path& file) {
    inputs_.try_emplace(file.lexically_normal(), FileStamp(file));
  }

  /// Each file read, with the stamp that it had then.
  const std::map<std::filesystem::path, std::string>& Inputs() const { return inputs_; }

 private:
  std::filesystem::path root_;
  std::filesystem::path file_;
  std::map<std::filesystem::path, std::string> inputs_;
};

}  // namespace edgewise::bake

#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace edgewise::bake {

/// A source that cannot be baked. The message names the file, and the place in it if there is one.
class BakeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The whole file; throws BakeError if it cannot be read.
std::string ReadFile(const std::filesystem::path& file);

/// Creates the folders on the way and replaces the file in one step, so that no reader sees half of it.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// A text that changes whenever the file does; empty if there is no such file.
std::string FileStamp(const std::filesystem::path& file);

}  // namespace edgewise::bake

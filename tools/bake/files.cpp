/*
 * Reads and writes whole files for the bakers, with a BakeError on failure, and makes the stamps
 * by which changed files are noticed.
 */
#include "bake/files.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

namespace edgewise::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  // A folder can be opened as a stream on Linux, hence the second test.
  if (!stream || !fs::is_regular_file(file)) throw BakeError(file.string() + ": cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  // Written beside the target and then renamed over it, so a failed write leaves the old file
  // whole; the process id keeps concurrent builds apart.
  const fs::path partial = fmt::format("{}.{}.partial", file.string(), getpid());
  std::ofstream stream(partial, std::ios::binary);
  stream << bytes;
  // Closing flushes, so a full disk shows in `stream` before the rename.
  stream.close();
  std::error_code error;
  if (stream) fs::rename(partial, file, error);
  if (!stream || error) {
    fs::remove(partial, error);
    throw BakeError(file.string() + ": cannot be written");
  }
}

std::string FileStamp(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  // A file that is missing gets an empty stamp, not an exception.
  if (error) return {};
  return fmt::format("{}@{}", size, fs::last_write_time(file, error).time_since_epoch().count());
}

}  // namespace edgewise::bake

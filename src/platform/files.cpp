/*
 * Keeps plain files below one folder, through system calls whose failures become StorageError.
 * Names are turned into paths by PathOf, which refuses those that would lead outside. Replacing a
 * file writes a draft and then renames it over the old one, while appending writes in place.
 * Damaged files are moved into a folder of their own, which is then trimmed to a bound, oldest
 * first.
 */
#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/file_descriptor.h"
#include "platform/log.h"

namespace edgewise::platform {
namespace {

namespace fs = std::filesystem;

// The default argument reads errno at the call, so call this straight after what failed, before
// anything else can change it.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error = errno) {
  throw StorageError(fmt::format("Cannot {} {}: {}.", verb, path.string(), std::strerror(error)));
}

void CreateFolderOf(const fs::path& path) {
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  if (error) Fail("write", path, error.value());
}

/// A named pipe or a device in place of a file would block or never end; opening does not wait for one.
void RefuseUnlessRegular(const FileDescriptor& file, std::string_view verb, const fs::path& path) {
  struct stat status {};
  if (fstat(file.Number(), &status) != 0) Fail(verb, path);
  if (!S_ISREG(status.st_mode)) {
    throw StorageError(fmt::format("Cannot {} {}: it is not a regular file.", verb, path.string()));
  }
}

// `mode` is O_TRUNC or O_APPEND. The file is created even when there are no bytes to write.
void Write(const fs::path& path, int mode, std::string_view bytes) {
  CreateFolderOf(path);
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_NONBLOCK | mode);
  if (!file.IsOpen()) Fail("write", path);
  RefuseUnlessRegular(file, "write", path);
  // The system may take only part of the bytes, so the loop drops what was written and offers the
  // rest. An interrupted call is simply tried again.
  while (!bytes.empty()) {
    const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) bytes.remove_prefix(count);
  }
}

/// A file in damaged/.
struct SetAsideFile {
  fs::file_time_type time;
  fs::path path;
  std::uintmax_t size;
};

/// Oldest first.
std::vector<SetAsideFile> FilesIn(const fs::path& folder) {
  std::vector<SetAsideFile> found;
  std::error_code error;
  // A folder that is missing or cannot be read ends the walk without throwing, and what was found
  // so far is returned.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (!entry->is_regular_file(error)) continue;
    found.push_back({entry->last_write_time(error), entry->path(), entry->file_size(error)});
  }
  // The path breaks ties between equal times, so the order does not depend on how the folder is
  // listed.
  std::ranges::sort(found, [](const auto& a, const auto& b) {
    return std::tie(a.time, a.path) < std::tie(b.time, b.path);
  });
  return found;
}

class FolderFiles final : public Files {
 public:
  FolderFiles(fs::path folder, std::uint64_t damagedBytes)
      : folder_(std::move(folder)), damagedBytes_(damagedBytes) {}

  std::optional<std::string> Read(std::string_view name) const override {
    const fs::path path = PathOf(name);
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    // ENOTDIR means that a folder in the name is really a file, so nothing can lie below it: that
    // is a missing file too.
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);
    RefuseUnlessRegular(file, "read", path);
    std::string bytes;
    std::array<char, 16384> block;
    // Zero marks the end of the file and stops the loop. An error is -1, which enters the body,
    // where an interrupted read goes round again.
    while (const ssize_t count = read(file.Number(), block.data(), block.size())) {
      if (count < 0 && errno != EINTR) Fail("read", path);
      if (count > 0) bytes.append(block.data(), count);
    }
    return bytes;
  }

  std::optional<std::uint64_t> Size(std::string_view name) const override {
    std::error_code error;
    const std::uint64_t size = fs::file_size(PathOf(name), error);
    return error ? std::nullopt : std::optional(size);
  }

  // The draft lies beside the target, as "save.new" for "save", so the rename stays within one
  // folder and swaps the file in a single step. A process that dies while writing leaves the old
  // file whole and a draft that the next Replace overwrites. No other file should therefore have a
  // name ending in ".new" after an existing one.
  void Replace(std::string_view name, std::string_view bytes) override {
    const std::string draft = std::string(name) + ".new";
    const fs::path draftPath = PathOf(draft);
    try {
      Write(draftPath, O_TRUNC, bytes);
      Rename(draft, name);
    } catch (const StorageError&) {
      // Clears away the draft as far as possible; the caller gets the first error, not one from
      // this.
      unlink(draftPath.c_str());
      throw;
    }
  }

  // Unlike Replace, a failure part way leaves the bytes that were already written.
  void Append(std::string_view name, std::string_view bytes) override {
    Write(PathOf(name), O_APPEND, bytes);
  }

  void Rename(std::string_view from, std::string_view to) override {
    const fs::path source = PathOf(from);
    const fs::path target = PathOf(to);
    CreateFolderOf(target);
    if (std::rename(source.c_str(), target.c_str()) != 0) Fail("move", source);
  }

  void Remove(std::string_view name) override {
    const fs::path path = PathOf(name);
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Fail("remove", path);
  }

  std::string SetAside(std::string_view name) override {
    // Counts up to the first free name: "save" becomes "damaged/save.1", then "damaged/save.2".
    // The check matters because Rename would replace a file that already has the name.
    for (int number = 1;; ++number) {
      std::string aside = fmt::format("damaged/{}.{}", name, number);
      if (access(PathOf(aside).c_str(), F_OK) == 0) continue;
      Rename(name, aside);
      // Dated as it is set aside, so that the oldest go first.
      std::error_code ignored;
      fs::last_write_time(PathOf(aside), fs::file_time_type::clock::now(), ignored);
      KeepDamagedWithinBound(PathOf(aside));
      return aside;
    }
  }

  bool SetAsideIfNotAFile(std::string_view name) override {
    try {
      struct stat facts;
      // Nothing under the name is as good as a regular file here. stat follows links, so a link
      // counts as what it points to.
      if (stat(PathOf(name).c_str(), &facts) != 0 || S_ISREG(facts.st_mode)) return false;
      const std::string aside = SetAside(name);
      log::Always(log::Level::Warning,
                  fmt::format("{} is not a regular file; it is kept as {}.", PathOf(name).string(), aside));
      return true;
    } catch (const StorageError& error) {
      log::Always(log::Level::Error, error.what());
      return false;
    }
  }

  // Compares whole parts of the path, so "a..b" is a fine name, but "a/../b" is refused even
  // though it stays inside. A null byte is refused because system calls would take it as the end
  // of the path.
  fs::path PathOf(std::string_view name) const override {
    const fs::path relative(name);
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() ||
        std::ranges::count(relative, fs::path("..")) > 0) {
      throw StorageError(fmt::format("\"{}\" does not name a file in the data folder.", name));
    }
    return folder_ / relative;
  }

 private:
  // Removes from the oldest until the total fits. With a bound of 64 MB and files of 30, 30 and 20
  // MB, removing the first brings 80 down to 50 and the rest stay. If the newest alone is over the
  // bound, it is kept all the same.
  void KeepDamagedWithinBound(const fs::path& newest) const {
    const fs::path damaged = folder_ / "damaged";
    std::vector<SetAsideFile> files = FilesIn(damaged);
    std::uintmax_t total = 0;
    for (const SetAsideFile& file : files) total += file.size;
    int removed = 0;
    for (const SetAsideFile& file : files) {
      if (total <= damagedBytes_) break;
      std::error_code error;
      // A file that could not be removed still counts towards the total, so the next oldest goes
      // instead.
      if (file.path == newest || !fs::remove(file.path, error)) continue;
      total -= file.size;
      ++removed;
    }
    if (removed == 0) return;
    log::Always(
        log::Level::Warning,
        fmt::format("{} holds at most {} MB, so {} set aside first {} removed.", damaged.string(),
                    damagedBytes_ >> 20, removed == 1 ? "the file" : fmt::format("the {} files", removed),
                    removed == 1 ? "is" : "are"));
  }

  fs::path folder_;
  std::uint64_t damagedBytes_;
};

}  // namespace

std::unique_ptr<Files> OpenFiles(const fs::path& folder, std::uint64_t damagedBytes) {
  return std::make_unique<FolderFiles>(folder, damagedBytes);
}

}  // namespace edgewise::platform

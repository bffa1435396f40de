#include "platform/files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/core.h>
#include <sys/stat.h>

#include "platform/file_descriptor.h"
#include "platform/log.h"

namespace edgewise::platform {
namespace {

namespace fs = std::filesystem;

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

void Write(const fs::path& path, int mode, std::string_view bytes) {
  CreateFolderOf(path);
  const FileDescriptor file(path, O_WRONLY | O_CREAT | O_NONBLOCK | mode);
  if (!file.IsOpen()) Fail("write", path);
  RefuseUnlessRegular(file, "write", path);
  while (!bytes.empty()) {
    const ssize_t count = write(file.Number(), bytes.data(), bytes.size());
    if (count < 0 && errno != EINTR) Fail("write", path);
    if (count > 0) bytes.remove_prefix(count);
  }
}

class FolderFiles final : public Files {
 public:
  explicit FolderFiles(fs::path folder) : folder_(std::move(folder)) {}

  std::optional<std::string> Read(std::string_view name) const override {
    const fs::path path = PathOf(name);
    const FileDescriptor file(path, O_RDONLY | O_NONBLOCK);
    if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    if (!file.IsOpen()) Fail("read", path);
    RefuseUnlessRegular(file, "read", path);
    std::string bytes;
    std::array<char, 16384> block;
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

  void Replace(std::string_view name, std::string_view bytes) override {
    const std::string draft = std::string(name) + ".new";
    const fs::path draftPath = PathOf(draft);
    try {
      Write(draftPath, O_TRUNC, bytes);
      Rename(draft, name);
    } catch (const StorageError&) {
      unlink(draftPath.c_str());
      throw;
    }
  }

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
    for (int number = 1;; ++number) {
      std::string aside = fmt::format("damaged/{}.{}", name, number);
      if (access(PathOf(aside).c_str(), F_OK) == 0) continue;
      Rename(name, aside);
      return aside;
    }
  }

  bool SetAsideIfNotAFile(std::string_view name) override {
    try {
      struct stat facts;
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

  fs::path PathOf(std::string_view name) const override {
    const fs::path relative(name);
    if (name.empty() || name.find('\0') != name.npos || relative.is_absolute() ||
        std::ranges::count(relative, fs::path("..")) > 0) {
      throw StorageError(fmt::format("\"{}\" does not name a file in the data folder.", name));
    }
    return folder_ / relative;
  }

 private:
  fs::path folder_;
};

}  // namespace

std::unique_ptr<Files> OpenFiles(const fs::path& folder) {
  return std::make_unique<FolderFiles>(folder);
}

}  // namespace edgewise::platform

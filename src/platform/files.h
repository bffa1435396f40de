#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage_error.h"

namespace edgewise::platform {

/// Plain files in the data folder. A name is a relative path, whose folders are made as needed. Every
/// operation throws StorageError when the system refuses it or the name would lead out of the folder.
/// Reading or writing also throws, at once, when the name holds something other than a regular file,
/// such as a named pipe.
class Files {
 public:
  virtual ~Files() = default;

  /// Empty when there is no such file.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  /// In bytes; empty when there is no such file.
  virtual std::optional<std::uint64_t> Size(std::string_view name) const = 0;
  bool Exists(std::string_view name) const { return Size(name).has_value(); }

  /// Whenever the process dies, the file holds either its old bytes or all the new ones.
  virtual void Replace(std::string_view name, std::string_view bytes) = 0;
  virtual void Append(std::string_view name, std::string_view bytes) = 0;
  /// Replaces `to`, if there is one.
  virtual void Rename(std::string_view from, std::string_view to) = 0;
  /// A missing file is no error.
  virtual void Remove(std::string_view name) = 0;
  /// Moves a damaged file into damaged/, under a name that is not taken, and returns that name. Then, should
  /// damaged/ hold more than its bound, its files that were set aside first are removed until it holds no
  /// more, but never the one just set aside, and that is said in one line.
  virtual std::string SetAside(std::string_view name) = 0;
  /// Sets aside, with a line on standard error, whatever stands under the name when it is not a regular
  /// file (a folder, a named pipe, a device), so that nothing waits on it or takes it for data. True
  /// when it did. Never throws: what cannot be moved is reported and left.
  virtual bool SetAsideIfNotAFile(std::string_view name) = 0;

  /// Where the file lies, for messages and for libraries that open files themselves.
  virtual std::filesystem::path PathOf(std::string_view name) const = 0;
};

/// The most that damaged/ holds, in bytes: some copies of a large store's files.
inline constexpr std::uint64_t kDamagedBytes = 64 << 20;

std::unique_ptr<Files> OpenFiles(const std::filesystem::path& folder,
                                 std::uint64_t damagedBytes = kDamagedBytes);

}  // namespace edgewise::platform

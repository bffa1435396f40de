#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/storage_error.h"

struct sqlite3;

namespace edgewise::platform {

/// One SQLite file of checksummed rows. The caller holds the folder's lock.
///
/// A commit goes into the file's log and is then copied into the file itself, so the file alone holds
/// every commit but, if the process died while copying, the newest: losing the log costs no more.
class TableFile {
 public:
  struct Row {
    std::int64_t revision = 0;
    std::string value;
  };
  using Rows = std::map<std::string, Row, std::less<>>;

  struct Contents {
    Rows rows;  ///< Those that are whole, even when the file is not.
    bool isDamaged = false;
    bool isLogDamaged = false;  ///< The log, `<file>-wal`, holds what cannot be used.
  };

  explicit TableFile(std::filesystem::path path) : path_(std::move(path)) {}

  const std::filesystem::path& Path() const { return path_; }

  /// Changes nothing on disk. Throws StorageError when the file may be fine but cannot be read now.
  Contents Read() const;
  /// All rows or, with a StorageError, none. Once it returns they outlive the process; it does not wait
  /// for the disk, so a power cut may undo the last commits or damage the file.
  void Commit(const Rows& rows);

 private:
  std::filesystem::path path_;
  std::shared_ptr<sqlite3> writer_;
};

}  // namespace edgewise::platform

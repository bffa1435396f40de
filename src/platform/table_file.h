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

  /// How a commit's copy into the file meets the disk.
  enum class Durability {
    /// Waits for the disk while copying (about a millisecond a commit): a power cut may undo the last
    /// commits, but the file stays whole.
    Whole,
    /// Waits for nothing: a power cut may also leave the file damaged.
    Fast,
  };

  explicit TableFile(std::filesystem::path path, Durability durability = Durability::Whole)
      : path_(std::move(path)), durability_(durability) {}

  const std::filesystem::path& Path() const { return path_; }

  /// Changes nothing on disk. Throws StorageError when the file may be fine but cannot be read now.
  Contents Read() const;
  /// All rows or, with a StorageError, none. Once it returns they outlive the process; what a power cut
  /// does to them depends on the file's durability.
  void Commit(const Rows& rows);

 private:
  std::filesystem::path path_;
  Durability durability_;
  std::shared_ptr<sqlite3> writer_;
};

}  // namespace edgewise::platform

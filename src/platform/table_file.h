#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/storage_error.h"

struct sqlite3;

namespace edgewise::platform {

/// One SQLite file of checksummed rows. The caller holds the folder's lock, and uses it from one thread
/// at a time.
///
/// A commit goes into the file's log, `<file>-wal`, and is copied from there into the file itself: at once
/// in a `Fast` file, so that it alone holds every commit but, if the process died while copying, the newest;
/// by `CopyLog` in a `Whole` one.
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
    /// The log, `<file>-wal`, may have lost commits; an uncommitted tail, as a kill leaves, is no damage.
    bool isLogDamaged = false;
  };

  /// How the file meets the disk.
  enum class Durability {
    /// A commit waits for nothing, and `CopyLog` waits for the disk: a power cut may undo the commits made
    /// since the last copy, but the file stays whole.
    Whole,
    /// Each commit is copied into the file at once, and nothing waits: a power cut may also leave the file
    /// damaged.
    Fast,
  };

  explicit TableFile(std::filesystem::path path, Durability durability = Durability::Whole)
      : path_(std::move(path)), durability_(durability) {}

  const std::filesystem::path& Path() const { return path_; }

  /// Changes nothing on disk. Throws StorageError when the file may be fine but cannot be read now.
  Contents Read() const;
  /// All rows or, with a StorageError, none. Waits for the disk only when it makes the file, or fails. Once
  /// it returns they outlive the process; what a power cut does to them depends on the file's durability.
  void Commit(const Rows& rows);
  /// In a `Whole` file, copies the log into the file and empties it, waiting for the disk (a few
  /// milliseconds, far more on a busy disk); then a power cut can no longer undo what was committed.
  void CopyLog();
  Durability GetDurability() const { return durability_; }

 private:
  std::filesystem::path path_;
  Durability durability_;
  std::shared_ptr<sqlite3> writer_;
};

}  // namespace edgewise::platform

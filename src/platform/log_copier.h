#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/table_file.h"

namespace edgewise::platform {

/// Copies the log of a `Whole` table file into the file on a thread of its own, a moment after commits
/// pause, so that no commit waits for the disk. A burst of commits, such as a level's end, costs one copy.
class LogCopier {
 public:
  /// How long commits must pause before the log is copied, and the longest that any commit waits for it.
  static constexpr std::chrono::milliseconds kPause{500};
  static constexpr std::chrono::seconds kLongestWait{4};

  /// The file must outlive this object, and is used only through it from now on.
  explicit LogCopier(TableFile& file);
  LogCopier(const LogCopier&) = delete;
  /// Commits whatever was handed over; closing the file then copies its log.
  ~LogCopier();

  /// Commits the rows into the file's log, without waiting for the disk. Only while the log is being
  /// copied, and only when `mayHandOver` (the caller holds the rows elsewhere), it returns at once and
  /// the rows follow right after the copy; otherwise it waits for the copy. Throws StorageError when the
  /// rows, and those handed over before, could not be committed.
  void Commit(const TableFile::Rows& rows, bool mayHandOver);

  /// Copies the log soon, as if commits had long paused: for a log that a killed run left behind, which
  /// would otherwise grow over many short runs.
  void CopySoon();

  const TableFile& File() const { return file_; }

 private:
  using Clock = std::chrono::steady_clock;

  void Run();
  /// Copies the log, then commits what was handed over meanwhile. The caller holds `fileMutex_`.
  void CopyAndCatchUp();
  /// Takes what was handed over, with `rows` on top.
  TableFile::Rows TakeHandedOver(const TableFile::Rows& rows);
  void NoteCommit();
  void ReportCopyError();

  TableFile& file_;
  std::mutex fileMutex_;  ///< Held while `file_` is in use; taken before `stateMutex_`.
  std::mutex stateMutex_;
  // What follows is guarded by `stateMutex_`.
  std::condition_variable wake_;
  TableFile::Rows handedOver_;  ///< Newer than what the file holds.
  std::optional<Clock::time_point> firstUncopied_;
  Clock::time_point lastCommit_;
  std::string copyError_;  ///< Not yet reported.
  bool stops_ = false;
  std::thread thread_;  ///< Last, so that it starts once all the above is there.
};

}  // namespace edgewise::platform

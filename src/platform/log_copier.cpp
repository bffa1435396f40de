/*
 * Shares one table file between committing callers and a copying thread. A commit goes straight to
 * the file when it is free; otherwise its rows may be parked in handedOver_, which the thread
 * commits after its copy. Each commit notes its time, from which the thread works out when to copy
 * next.
 */
#include "platform/log_copier.h"

#include <utility>

#include "platform/log.h"
#include "platform/thread_priority.h"

namespace edgewise::platform {

LogCopier::LogCopier(TableFile& file) : file_(file), thread_([this] { Run(); }) {}

LogCopier::~LogCopier() {
  {
    // Set under the mutex, so that the thread cannot miss it between testing the flag and starting
    // to wait.
    const std::lock_guard state(stateMutex_);
    stops_ = true;
  }
  wake_.notify_one();
  thread_.join();
  // Closing the file copies whatever its log still holds.
  if (!handedOver_.empty()) {
    try {
      file_.Commit(handedOver_);
    } catch (const StorageError& error) {
      copyError_ = error.what();
    }
  }
  ReportCopyError();
}

void LogCopier::Commit(const TableFile::Rows& rows, bool mayHandOver) {
  std::unique_lock file(fileMutex_, std::defer_lock);
  if (mayHandOver && !file.try_lock()) {
    {
      const std::lock_guard state(stateMutex_);
      for (const auto& [key, row] : rows) handedOver_.insert_or_assign(key, row);
    }
    NoteCommit();  // Should no copy hold the file after all, the next one catches up.
    return;
  }
  if (!file.owns_lock()) file.lock();
  ReportCopyError();
  file_.Commit(TakeHandedOver(rows));
  NoteCommit();
}

void LogCopier::CopySoon() {
  {
    const std::lock_guard state(stateMutex_);
    // Dated back so that the copy is due already: with a last commit 4 s ago, the pause ended 3.5
    // s ago.
    lastCommit_ = Clock::now() - kLongestWait;
    firstUncopied_ = lastCommit_;
  }
  wake_.notify_one();
}

void LogCopier::Run() {
  LowerThisThreadsPriority();
  std::unique_lock state(stateMutex_);
  while (!stops_) {
    if (!firstUncopied_) {
      wake_.wait(state);
      continue;
    }
    // A single commit at 0 s is copied at 0.5 s. If others follow every 0.4 s, the pause never
    // comes, and the copy is due at 4 s.
    const Clock::time_point due = std::min(lastCommit_ + kPause, *firstUncopied_ + kLongestWait);
    if (Clock::now() < due) {
      wake_.wait_until(state, due);
      continue;
    }
    // Cleared before the copy, so that a commit made meanwhile sets it again and gets a copy of
    // its own. The state is unlocked because fileMutex_ must be taken first, and so that commits
    // can hand over rows during the copy.
    firstUncopied_.reset();
    state.unlock();
    {
      const std::lock_guard file(fileMutex_);
      CopyAndCatchUp();
    }
    state.lock();
  }
}

void LogCopier::CopyAndCatchUp() {
  try {
    file_.CopyLog();
  } catch (const StorageError& error) {
    const std::lock_guard state(stateMutex_);
    copyError_ = error.what();
  }
  const TableFile::Rows rows = TakeHandedOver({});
  if (rows.empty()) return;
  try {
    file_.Commit(rows);
    NoteCommit();
  } catch (const StorageError&) {
    // They wait for the next commit, which reports what fails.
    const std::lock_guard state(stateMutex_);
    // Unlike insert_or_assign, insert keeps the keys already there: rows handed over since the
    // take are newer.
    handedOver_.insert(rows.begin(), rows.end());
  }
}

TableFile::Rows LogCopier::TakeHandedOver(const TableFile::Rows& rows) {
  const std::lock_guard state(stateMutex_);
  TableFile::Rows taken = std::exchange(handedOver_, {});
  for (const auto& [key, row] : rows) taken.insert_or_assign(key, row);
  return taken;
}

void LogCopier::NoteCommit() {
  {
    const std::lock_guard state(stateMutex_);
    lastCommit_ = Clock::now();
    // Later commits leave it alone, so that the longest wait counts from the oldest commit not yet
    // copied.
    if (!firstUncopied_) firstUncopied_ = lastCommit_;
  }
  wake_.notify_one();
}

void LogCopier::ReportCopyError() {
  std::string error;
  {
    const std::lock_guard state(stateMutex_);
    error = std::exchange(copyError_, {});
  }
  // The rows are safe in the log all the same; the next copy tries again.
  if (!error.empty()) log::Always(log::Level::Error, error);
}

}  // namespace edgewise::platform

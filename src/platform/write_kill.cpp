/*
 * Registers a copy of a SQLite file layer that gives each opened file a method table with its own
 * write and close. Writes go on to the real table while one counter runs over all files and
 * threads; the write whose number matches puts down its share and raises SIGKILL. SQLite calls
 * plain functions, so these reach the shared state through `killer_`, and the mutex guards the two
 * maps.
 */
#include "platform/write_kill.h"

#include <atomic>
#include <csignal>
#include <cstring>
#include <map>
#include <mutex>

#include <sqlite3.h>

namespace edgewise::platform {
namespace {

/// Stands in for SQLite's file layer of the same name, whose calls it passes on but for the fatal write.
class WriteKiller {
 public:
  static void Start(long write, double keptShare) {
    if (!killer_) killer_ = new WriteKiller(write, keptShare);  // Lives as long as the process.
  }

 private:
  // The real layer has to be looked up before the copy is registered, since from then on the same
  // name finds the copy.
  WriteKiller(long write, double keptShare)
      : real_(sqlite3_vfs_find(kName)), vfs_(*real_), fatalWrite_(write), keptShare_(keptShare) {
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 0);  // The newest of a name is found first.
  }

  static constexpr const char* kName = "unix-none";
  static constexpr sqlite3_int64 kLogHeaderEnd = 32;

  struct Methods {
    const sqlite3_io_methods* real;
    sqlite3_io_methods ours;
  };

  static WriteKiller* killer_;

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int code = killer_->real_->xOpen(killer_->real_, name, file, flags, outFlags);
    // SQLite closes any file that has a method table, even after a failed open, so the table
    // decides here and not the code.
    if (!file->pMethods) return code;
    const std::lock_guard lock(killer_->mutex_);
    // A map never moves its elements, so files can keep pointing at `ours` while other tables are
    // added.
    Methods& methods = killer_->methods_[file->pMethods];
    if (!methods.real) {
      methods.real = file->pMethods;
      methods.ours = *file->pMethods;
      methods.ours.xWrite = Write;
      methods.ours.xClose = Close;
    }
    file->pMethods = &methods.ours;
    killer_->isLog_[file] = (flags & SQLITE_OPEN_WAL) != 0;
    return code;
  }

  static int Close(sqlite3_file* file) {
    const sqlite3_io_methods* real = nullptr;
    {
      const std::lock_guard lock(killer_->mutex_);
      real = killer_->RealOf(file);
      killer_->isLog_.erase(file);
    }
    return real->xClose(file);
  }

  static int Write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    const sqlite3_io_methods* real = nullptr;
    bool isLogHeader = false;
    {
      const std::lock_guard lock(killer_->mutex_);
      real = killer_->RealOf(file);
      isLogHeader = killer_->isLog_[file] && offset < kLogHeaderEnd;
    }
    if (++killer_->writes_ != killer_->fatalWrite_) return real->xWrite(file, bytes, size, offset);
    // With a share of 0.5, a page of 4096 bytes keeps 2048, while a log header of 32 bytes would
    // keep 16 and so drops to 0.
    int kept = static_cast<int>(size * killer_->keptShare_);
    if (isLogHeader && kept < size) kept = 0;
    if (kept > 0) real->xWrite(file, bytes, kept, offset);
    std::raise(SIGKILL);
    return SQLITE_IOERR_WRITE;
  }

  /// The caller holds `mutex_`.
  const sqlite3_io_methods* RealOf(sqlite3_file* file) {
    for (const auto& [real, methods] : methods_) {
      if (file->pMethods == &methods.ours) return real;
    }
    return file->pMethods;
  }

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  long fatalWrite_;
  double keptShare_;
  std::atomic<long> writes_ = 0;
  std::mutex mutex_;
  std::map<const sqlite3_io_methods*, Methods> methods_;
  std::map<sqlite3_file*, bool> isLog_;
};

WriteKiller* WriteKiller::killer_ = nullptr;

}  // namespace

void KillInsideAWrite(long write, double keptShare) {
  WriteKiller::Start(write, keptShare);
}

}  // namespace edgewise::platform

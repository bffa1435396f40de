#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>

#include <sqlite3.h>

namespace edgewise::test {

/// A disk whose syncs can be held until released, for as long as this object lives: it stands in for
/// SQLite's file layer of the same name, whose files it opens and whose calls it passes on. One at a time,
/// in a process of its own whose SQLite files all open after it, and which ends without closing them.
class HeldDisk {
 public:
  HeldDisk() : real_(sqlite3_vfs_find(kName)) {
    held_ = this;
    vfs_ = *real_;
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 0);  // The newest of a name is found first.
  }
  HeldDisk(const HeldDisk&) = delete;
  ~HeldDisk() {
    sqlite3_vfs_unregister(&vfs_);
    held_ = nullptr;
  }

  /// From now on each sync waits for `Release`.
  void Hold() {
    const std::lock_guard lock(mutex_);
    isHeld_ = true;
    syncs_ = 0;
  }
  void Release() {
    const std::lock_guard lock(mutex_);
    isHeld_ = false;
    changed_.notify_all();
  }

  /// True once something has asked to sync since `Hold`.
  bool WaitForASync(std::chrono::seconds longest) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, longest, [&] { return syncs_ > 0; });
  }

 private:
  static constexpr const char* kName = "unix-none";

  /// The real calls of one kind of file, but for its sync.
  struct Methods {
    const sqlite3_io_methods* real;
    sqlite3_io_methods held;
  };

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int code = held_->real_->xOpen(held_->real_, name, file, flags, outFlags);
    if (file->pMethods) file->pMethods = &held_->HeldMethods(file->pMethods);
    return code;
  }

  static int Sync(sqlite3_file* file, int flags) {
    std::unique_lock lock(held_->mutex_);
    ++held_->syncs_;
    held_->changed_.notify_all();
    held_->changed_.wait(lock, [] { return !held_->isHeld_; });
    const sqlite3_io_methods* real = held_->RealMethods(file->pMethods);
    lock.unlock();
    return real->xSync(file, flags);
  }

  const sqlite3_io_methods& HeldMethods(const sqlite3_io_methods* real) {
    const std::lock_guard lock(mutex_);
    for (const Methods& methods : methods_) {
      if (methods.real == real) return methods.held;
    }
    Methods& methods = methods_.emplace_back(Methods{real, *real});
    methods.held.xSync = Sync;
    return methods.held;
  }

  const sqlite3_io_methods* RealMethods(const sqlite3_io_methods* held) const {
    for (const Methods& methods : methods_) {
      if (&methods.held == held) return methods.real;
    }
    return held;
  }

  static inline HeldDisk* held_ = nullptr;

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  std::list<Methods> methods_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int syncs_ = 0;
  bool isHeld_ = false;
};

}  // namespace edgewise::test

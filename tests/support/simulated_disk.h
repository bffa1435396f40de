#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <list>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include <sqlite3.h>

namespace edgewise::test {

/// The disk under SQLite's files, for as long as this object lives: it stands in for SQLite's file layer
/// of the same name, whose files it opens and whose calls it passes on. It can hold every sync until
/// released, as a slow disk would, and tells what a power cut would leave of each file: what was synced,
/// and some of what was written since. One at a time, in a process of its own whose SQLite files all open
/// after it, and which ends without closing them.
class SimulatedDisk {
 public:
  SimulatedDisk() : real_(sqlite3_vfs_find(kName)) {
    disk_ = this;
    vfs_ = *real_;
    vfs_.xOpen = Open;
    sqlite3_vfs_register(&vfs_, 0);  // The newest of a name is found first.
  }
  SimulatedDisk(const SimulatedDisk&) = delete;
  ~SimulatedDisk() {
    sqlite3_vfs_unregister(&vfs_);
    disk_ = nullptr;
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

  /// Writes into `to` what a power cut now would leave of the named files of `from`: each write since the
  /// file's last sync lasts with the chance `keeps`.
  void CutPower(const std::filesystem::path& from, const std::filesystem::path& to,
                const std::vector<std::string>& names, double keeps, std::minstd_rand& random) {
    const std::lock_guard lock(mutex_);
    std::bernoulli_distribution lasts(keeps);
    for (const std::string& name : names) {
      const auto found = files_.find(from / name);
      if (found == files_.end()) continue;
      std::string bytes = found->second.synced;
      for (const Write& write : found->second.unsynced) {
        if (lasts(random)) Apply(write, bytes);
      }
      std::ofstream(to / name, std::ios::binary) << bytes;
    }
  }

 private:
  static constexpr const char* kName = "unix-none";

  /// Bytes at an offset, or, without bytes, a cut to that size.
  struct Write {
    sqlite3_int64 offset;
    std::string bytes;
    bool isCut = false;
  };

  struct FileState {
    std::string synced;
    std::vector<Write> unsynced;
  };

  /// The real calls of one kind of file, and ours that pass them on.
  struct Methods {
    const sqlite3_io_methods* real;
    sqlite3_io_methods ours;
  };

  static void Apply(const Write& write, std::string& bytes) {
    if (write.isCut) return bytes.resize(std::min<std::size_t>(bytes.size(), write.offset));
    const std::size_t end = write.offset + write.bytes.size();
    if (bytes.size() < end) bytes.resize(end);
    bytes.replace(write.offset, write.bytes.size(), write.bytes);
  }

  static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    const int code = disk_->real_->xOpen(disk_->real_, name, file, flags, outFlags);
    if (!file->pMethods) return code;
    const std::lock_guard lock(disk_->mutex_);
    file->pMethods = &disk_->OurMethods(file->pMethods);
    if (name) {
      disk_->paths_[file] = name;
      if (!disk_->files_.contains(name)) {
        std::ifstream stored(name, std::ios::binary);
        disk_->files_[name].synced.assign(std::istreambuf_iterator<char>(stored), {});
      }
    }
    return code;
  }

  static int Close(sqlite3_file* file) {
    const sqlite3_io_methods* real = disk_->Forget(file);
    return real->xClose(file);
  }

  static int WriteBytes(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    disk_->Note(file, {offset, std::string(static_cast<const char*>(bytes), size)});
    return disk_->Real(file)->xWrite(file, bytes, size, offset);
  }

  static int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    disk_->Note(file, {size, {}, true});
    return disk_->Real(file)->xTruncate(file, size);
  }

  static int Sync(sqlite3_file* file, int flags) {
    std::unique_lock lock(disk_->mutex_);
    ++disk_->syncs_;
    disk_->changed_.notify_all();
    disk_->changed_.wait(lock, [] { return !disk_->isHeld_; });
    const sqlite3_io_methods* real = disk_->RealLocked(file);
    lock.unlock();
    const int code = real->xSync(file, flags);
    lock.lock();
    if (const auto path = disk_->paths_.find(file); code == SQLITE_OK && path != disk_->paths_.end()) {
      FileState& state = disk_->files_[path->second];
      for (const Write& write : state.unsynced) Apply(write, state.synced);
      state.unsynced.clear();
    }
    return code;
  }

  void Note(sqlite3_file* file, Write write) {
    const std::lock_guard lock(mutex_);
    if (const auto path = paths_.find(file); path != paths_.end()) {
      files_[path->second].unsynced.push_back(std::move(write));
    }
  }

  const sqlite3_io_methods* Forget(sqlite3_file* file) {
    const std::lock_guard lock(mutex_);
    paths_.erase(file);
    return RealLocked(file);
  }

  const sqlite3_io_methods* Real(sqlite3_file* file) {
    const std::lock_guard lock(mutex_);
    return RealLocked(file);
  }

  const sqlite3_io_methods* RealLocked(sqlite3_file* file) const {
    for (const Methods& methods : methods_) {
      if (&methods.ours == file->pMethods) return methods.real;
    }
    return file->pMethods;
  }

  const sqlite3_io_methods& OurMethods(const sqlite3_io_methods* real) {
    for (const Methods& methods : methods_) {
      if (methods.real == real) return methods.ours;
    }
    Methods& methods = methods_.emplace_back(Methods{real, *real});
    methods.ours.xClose = Close;
    methods.ours.xWrite = WriteBytes;
    methods.ours.xTruncate = Truncate;
    methods.ours.xSync = Sync;
    return methods.ours;
  }

  static inline SimulatedDisk* disk_ = nullptr;

  sqlite3_vfs* real_;
  sqlite3_vfs vfs_;
  std::mutex mutex_;  ///< Guards all that follows.
  std::condition_variable changed_;
  std::list<Methods> methods_;
  std::map<sqlite3_file*, std::filesystem::path> paths_;
  std::map<std::filesystem::path, FileState> files_;
  int syncs_ = 0;
  bool isHeld_ = false;
};

}  // namespace edgewise::test

#pragma once

#include "platform/file_descriptor.h"

namespace edgewise::platform {

/// Keeps a second copy of the game out of a data folder. The system drops the lock when the process
/// ends, however it ends, so there is never a stale one.
class FolderLock {
 public:
  /// Creates the folder if it can. Throws StorageError when the folder is already locked.
  explicit FolderLock(const std::filesystem::path& folder);

  /// False when the folder refused writing as it was opened, which was said then.
  bool IsWritable() const { return isWritable_; }

 private:
  FileDescriptor folder_;
  bool isWritable_ = true;
};

}  // namespace edgewise::platform

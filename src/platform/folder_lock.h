#pragma once

#include "platform/file_descriptor.h"

namespace edgewise::platform {

/// Keeps a second copy of the game out of a data folder. The system drops the lock when the process
/// ends, however it ends, so there is never a stale one.
class FolderLock {
 public:
  /// Creates the folder if it can. Throws StorageError when the folder is already locked.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  FileDescriptor folder_;
};

}  // namespace edgewise::platform

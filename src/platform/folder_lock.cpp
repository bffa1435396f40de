/*
 * Locks the folder through a descriptor of the folder itself, held open as long as the object
 * lives, so no lock file is needed.
 */
#include "platform/folder_lock.h"

#include <cerrno>

#include <sys/file.h>

#include "platform/log.h"
#include "platform/storage_error.h"

namespace edgewise::platform {
namespace {

// Runs before the folder is opened. A failure needs no report here, as opening then fails too.
const std::filesystem::path& Created(const std::filesystem::path& folder) {
  std::error_code reportedByCaller;
  std::filesystem::create_directories(folder, reportedByCaller);
  return folder;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder)
    : folder_(Created(folder), O_RDONLY | O_DIRECTORY) {
  // Only EWOULDBLOCK means another holder; after other errors the game goes on without a lock.
  if (folder_.IsOpen() && flock(folder_.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw StorageError(fmt::format("Another copy of the game is already using {}.", folder.string()));
  }
  if (!folder_.IsOpen() || access(folder.c_str(), W_OK) != 0) {
    isWritable_ = false;
    log::Always(log::Level::Error,
                fmt::format("Cannot write to {}, so progress will not be saved.", folder.string()));
  }
}

}  // namespace edgewise::platform

/*
 * Takes the folder's lock before opening anything in it, so a second copy of the game throws here
 * before it reaches the files, saves or preferences.
 */
#include "platform/data_folder.h"

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/save_store.h"

namespace edgewise::platform {

void OpenDataFolder(Platform& platform, const std::filesystem::path& folder) {
  platform.lock = std::make_unique<FolderLock>(folder);
  platform.files = OpenFiles(folder);
  platform.saves = OpenSaveStore(folder);
  platform.preferences = OpenPreferences(folder);
}

}  // namespace edgewise::platform

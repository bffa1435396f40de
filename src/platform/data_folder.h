#pragma once

#include <filesystem>

namespace edgewise::platform {

struct Platform;

/// Locks the folder, creating it if need be, and gives the platform everything that is kept there.
/// Throws a one-sentence StorageError only when another copy of the game holds the folder.
void OpenDataFolder(Platform& platform, const std::filesystem::path& folder);

}  // namespace edgewise::platform

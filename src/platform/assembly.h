#pragma once

#include <filesystem>

/// The steps that making a desktop platform and a headless one have in common.
namespace edgewise::platform {

struct Platform;

/// Locks the folder, creating it if need be, and opens the files, saves and preferences in it. Throws a
/// one-sentence StorageError only when another copy of the game holds the folder.
void OpenDataFolder(Platform& platform, const std::filesystem::path& folder);

/// Adds the network, and the local stand-ins for commercial services. Needs the clock and the files.
void OpenServices(Platform& platform, bool allowNetwork);

}  // namespace edgewise::platform

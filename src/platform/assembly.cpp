/*
 * Fills a Platform in two steps that depend on each other: first the data folder, then the
 * services, which are built from the files and the clock and so need both in place.
 */
#include "platform/assembly.h"

#include "platform/analytics.h"
#include "platform/cloud.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/placeholder_ads.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/save_store.h"

namespace edgewise::platform {

// The lock comes first: if it throws, nothing in the folder has been opened and the other members
// are as they were.
void OpenDataFolder(Platform& platform, const std::filesystem::path& folder) {
  platform.lock = std::make_unique<FolderLock>(folder);
  platform.files = OpenFiles(folder);
  platform.saves = OpenSaveStore(folder);
  platform.preferences = OpenPreferences(folder, !platform.IsDataFolderWritable());
}

void OpenServices(Platform& platform, bool allowNetwork) {
  Files& files = *platform.files;
  const Clock& clock = *platform.clock;
  platform.network =
      std::make_unique<Network>(allowNetwork ? MakeTcpTransport() : MakeOfflineTransport(), clock);
  platform.ads = std::make_unique<PlaceholderAds>(clock);
  // The four sinks differ only in name, so each writes a file of its own, such as
  // analytics/game.jsonl.
  platform.gameAnalytics = OpenAnalyticsFile(files, clock, "game");
  platform.socialAnalytics = OpenAnalyticsFile(files, clock, "social");
  platform.cloudAnalytics = OpenAnalyticsFile(files, clock, "cloud");
  platform.attribution = OpenAnalyticsFile(files, clock, "attribution");
  platform.cloud = OpenLocalCloud(files, clock);
  platform.notifications = OpenNotificationFile(files, clock, !platform.IsDataFolderWritable());
}

}  // namespace edgewise::platform

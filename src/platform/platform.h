#pragma once

#include <memory>

namespace edgewise::platform {

class Ads;
class AnalyticsSink;
class AudioOutput;
class Clock;
class Cloud;
class Device;
class Files;
class FolderLock;
class Haptics;
class Network;
class Notifications;
class Preferences;
class SaveStore;
class Window;

/// The one door to the machine. Made by MakeDesktopPlatform or MakeHeadlessPlatform; a test may replace
/// any member that nothing refers to yet. Members may refer to those declared before them.
struct Platform {
  Platform();
  Platform(Platform&&) noexcept;
  Platform& operator=(Platform&&) noexcept;
  ~Platform();

  /// Delivers whatever has been answered since the last call. Call it once a frame: every callback of
  /// the platform runs inside it, on the caller's thread. A request cannot be withdrawn, so a callback
  /// must check that whatever it touches is still there.
  void Poll();
  /// False when the data folder refused writing as it was opened. That was said then, once for the whole
  /// folder, so its files need not say it again.
  bool IsDataFolderWritable() const;

  std::unique_ptr<FolderLock> lock;
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Window> window;
  std::unique_ptr<AudioOutput> audio;
  std::unique_ptr<Haptics> haptics;
  std::unique_ptr<Files> files;
  std::unique_ptr<SaveStore> saves;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Device> device;
  std::unique_ptr<Network> network;
  std::unique_ptr<Ads> ads;
  std::unique_ptr<AnalyticsSink> gameAnalytics;
  std::unique_ptr<AnalyticsSink> socialAnalytics;
  std::unique_ptr<AnalyticsSink> cloudAnalytics;
  std::unique_ptr<AnalyticsSink> attribution;
  std::unique_ptr<Cloud> cloud;
  std::unique_ptr<Notifications> notifications;
};

}  // namespace edgewise::platform

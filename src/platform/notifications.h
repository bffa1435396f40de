#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace edgewise::platform {

class Clock;
class Files;

struct LocalNotification {
  int id = 0;
  std::int64_t delayMs = 0;   ///< From the moment it is scheduled.
  std::int64_t repeatMs = 0;  ///< 0 shows it once.
  std::string title;
  std::string text;
  std::array<std::uint8_t, 4> accentColor{255, 255, 255, 255};  ///< Red, green, blue, alpha.
  bool sound = true;
  bool vibrate = true;
  bool lights = true;
  std::string channel = "default";
};

/// Reminders that the system shows while the game is not running. Nothing here throws.
class Notifications {
 public:
  virtual ~Notifications() = default;

  /// Replaces a pending notification with the same id.
  virtual void Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(int id) = 0;
  /// Removes all of the game's notifications, shown or pending.
  virtual void ClearAll() = 0;
};

/// Keeps the pending plan in notifications.json: a list, by id, of the fields above and "due", the
/// milliseconds since 1970 in UTC. A file that cannot be written is said once, unless the whole folder
/// already was (`isFolderReported`).
std::unique_ptr<Notifications> OpenNotificationFile(Files& files, const Clock& clock,
                                                    bool isFolderReported = false);

}  // namespace edgewise::platform

#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/settings/push_notification_config.h"
#include "engine/base/date_time.h"
#include "engine/base/random.h"

/// The rules of when the player is reminded of the game. `now` is local time.
namespace edgewise {

/// A reminder that a screen has asked for.
struct ScheduleNotifyData {
  std::string key;
  TimeSpan time;  ///< From the moment of planning.
  std::string title;
  std::string content;
  std::string deeplink;
};

struct PlannedNotification {
  int id = 0;
  std::int64_t delayMs = 0;
  std::string text;
};

/// A reminder's delay, raised to the shortest allowed and, if it would end at night, moved to tomorrow
/// morning.
TimeSpan AdjustReminderDelay(TimeSpan delay, DateTime now, const PushNotificationConfig& config);

/// The reminders, then what is left of that day's morning and evening, then the series; numbered from 1,
/// and not yet cut off at `maxPush`. When nothing comes before the series, it starts no sooner than a
/// reminder collected now would be due.
std::vector<PlannedNotification> PlanNotifications(std::span<const ScheduleNotifyData> reminders,
                                                   DateTime now, const PushNotificationConfig& config,
                                                   RandomSource& random);

}  // namespace edgewise

#pragma once

#include <string>
#include <vector>

#include "engine/content/fields.h"

namespace edgewise {

/// The numbers and texts of the plan of local notifications.
struct PushNotificationConfig {
  /// The hour of the morning reminder; the evening's is twelve hours later.
  int hourToPush = 8;
  /// The length of the twice-a-day series.
  int days = 7;
  /// Milliseconds between two reminders of the series.
  int interval = 43'200'000;
  /// Picked at random.
  std::vector<std::string> contents;
  /// The highest id that is scheduled.
  int maxPush = 14;
  /// The shortest delay of a reminder that a screen asked for, in seconds.
  int ingameDelay = 14'400;

  EDGEWISE_FIELDS(PushNotificationConfig, (), hourToPush, days, interval, contents, maxPush, ingameDelay)
};

}  // namespace edgewise

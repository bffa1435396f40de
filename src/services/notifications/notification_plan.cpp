/*
 * Works out when notifications are due, as delays from `now`, without scheduling anything.
 * AdjustReminderDelay keeps a single reminder out of the night. PlanNotifications takes reminders
 * whose delays are already settled and adds texts picked at random from the configuration, first
 * at fixed hours and then at a steady interval.
 */
#include "services/notifications/notification_plan.h"

#include <algorithm>

namespace edgewise {
namespace {

constexpr int kNightStartHour = 22;
constexpr int kNightEndHour = 8;
constexpr int kHoursToEvening = 12;
constexpr int kRemindersPerDay = 2;

int HourOf(DateTime time) {
  return static_cast<int>(time.TimeOfDay().ticks / TimeSpan::FromHours(1).ticks);
}

// The integer division comes first and cuts to whole seconds: 1.9 s give 1000 ms.
std::int64_t WholeSecondsInMs(TimeSpan span) {
  return span.ticks / platform::kTicksPerSecond * 1000;
}

}  // namespace

TimeSpan AdjustReminderDelay(TimeSpan delay, DateTime now, const PushNotificationConfig& config) {
  delay = std::max(delay, TimeSpan::FromSeconds(config.ingameDelay));
  const int hour = HourOf(now + delay);
  // Eight o'clock sharp is day and 22:00 is night. At 21:30 a delay of one hour ends at 22:30, so
  // it becomes the 10.5 hours to 08:00 tomorrow.
  if (hour >= kNightEndHour && hour < kNightStartHour) return delay;
  return now.Date() + TimeSpan::FromDays(1) + TimeSpan::FromHours(kNightEndHour) - now;
}

std::vector<PlannedNotification> PlanNotifications(std::span<const ScheduleNotifyData> reminders,
                                                   DateTime now, const PushNotificationConfig& config,
                                                   RandomSource& random) {
  std::vector<PlannedNotification> plan;
  const auto add = [&](std::int64_t delayMs, const std::string& text) {
    // Ids run from 1 without gaps, as the size is read before the entry is added.
    plan.push_back({static_cast<int>(plan.size()) + 1, delayMs, text});
  };

  TimeSpan maxDelay;
  for (const ScheduleNotifyData& reminder : reminders) {
    add(WholeSecondsInMs(reminder.time), reminder.content);
    maxDelay = std::max(maxDelay, reminder.time);
  }
  // Without texts there is nothing to pick from, so the reminders are the whole plan.
  if (config.contents.empty()) return plan;

  const DateTime base = now + maxDelay;
  std::int64_t nextMs = WholeSecondsInMs(maxDelay);
  for (const int hour : {config.hourToPush, config.hourToPush + kHoursToEvening}) {
    // Hours are counted on the day of the last reminder. With hourToPush 9, now 10:00 and a last
    // reminder in 3 hours, base is 13:00: 9 is past, and 21:00 is added 11 hours from now.
    if (HourOf(base) >= hour) continue;
    nextMs = WholeSecondsInMs(base.Date() + TimeSpan::FromHours(hour) - now);
    add(nextMs, random.Pick(config.contents));
  }

  // Late in the evening nothing comes before the series, which would then start at once: it starts when
  // a reminder asked for now would be due, tomorrow morning.
  if (plan.empty()) nextMs = WholeSecondsInMs(AdjustReminderDelay({}, now, config));
  // Each notification already planned puts the series back by one interval.
  for (int i = 0; i < config.days * kRemindersPerDay; ++i) {
    // The plan grows with each pass, which spaces the series: after two earlier entries it falls
    // 2, 3, 4 and so on intervals after nextMs.
    add(nextMs + config.interval * std::ssize(plan), random.Pick(config.contents));
  }
  return plan;
}

}  // namespace edgewise

#pragma once

#include "core/singletons/singleton_mono.h"
#include "services/notifications/notification_plan.h"

namespace edgewise {

/// Collects reminders while the game runs, schedules a fresh plan of local notifications whenever the app
/// leaves the screen, and cancels it when the app comes back.
class PushNotificationManager final : public SingletonMono<PushNotificationManager> {
 public:
  /// Allows notifications.
  void initNotification();
  bool CanPushNotification() const;

  /// Adds the reminder of that key, or replaces it.
  void addScheduleNotify(const std::string& key, TimeSpan delay, const std::string& content,
                         const std::string& title, const std::string& deeplink);
  void clearScheduleNotify() { m_scheduleNotify.clear(); }

  void clearNotification();
  void prepareScheduledNotifyForPush();
  /// Schedules the whole plan.
  void scheduleNotification();
  /// `nextMs` counts from now. An id above the configured highest is ignored.
  void scheduleNotification(int id, std::int64_t nextMs, const std::string& sNotificationText);
  void scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                  const std::string& sNotificationText);

  /// When set, each plan forgets the collected reminders and runs this to collect them afresh.
  Action OnApplicationHold;

 private:
  void OnCreate() override;
  void OnAppPause(bool isPaused) override;
  void OnAppQuit() override { OnAppPause(true); }

  /// In the order in which they were first added.
  std::vector<ScheduleNotifyData> m_scheduleNotify;

  EDGEWISE_FIELDS(PushNotificationManager, (SingletonMono<PushNotificationManager>))
};

}  // namespace edgewise

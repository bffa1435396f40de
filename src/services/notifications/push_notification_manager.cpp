/*
 * Turns collected reminders into local notifications when the app is paused or quits, and
 * withdraws them when it returns. OnAppPause drives this: it clears first, then
 * scheduleNotification settles the reminders' delays, has PlanNotifications build the numbered
 * plan and hands over its entries one by one. Nothing is scheduled until the permission is stored
 * in the preferences. The ids from 1 to maxPush tie scheduling and cancelling together.
 */
#include "services/notifications/push_notification_manager.h"

#include "core/settings/base_data.h"
#include "core/settings/global_setting.h"
#include "engine/scene/register.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/notifications.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "services/date_text.h"

namespace edgewise {
namespace {

constexpr const char* kAllowKey = "ALLOW_NOTIFICATION";
// Stands in for a negative delay, the time of a reminder that is already past.
constexpr TimeSpan kOverdueDelay = TimeSpan::FromSeconds(5);
constexpr std::array<std::uint8_t, 4> kAccentColor{255, 68, 68, 255};

platform::Platform& Machine() {
  return Engine::Current().Platform();
}

const PushNotificationConfig& Config() {
  return GlobalSetting::Ins().pushNotiConfig;
}

}  // namespace

EDGEWISE_COMPONENT(PushNotificationManager)

void PushNotificationManager::OnCreate() {
  SingletonMono::OnCreate();
  log::Info("KELDO - ClearAllNotifications");
  Machine().notifications->ClearAll();
}

void PushNotificationManager::OnAppPause(bool isPaused) {
  // Clearing comes first in both directions: on return it withdraws the plan, and on leaving, or
  // on a quit after a pause, it keeps an earlier plan from staying beside the new one.
  clearNotification();
  if (isPaused) scheduleNotification();
}

void PushNotificationManager::initNotification() {
  // Once permission is stored, later calls write nothing.
  if (CanPushNotification()) return;
  log::Info("KELDO - initNotification");
  Machine().preferences->SetInt(kAllowKey, 1);
}

bool PushNotificationManager::CanPushNotification() const {
  return Machine().preferences->GetInt(kAllowKey) == 1;
}

void PushNotificationManager::addScheduleNotify(const std::string& key, TimeSpan delay,
                                                const std::string& content, const std::string& title,
                                                const std::string& deeplink) {
  ScheduleNotifyData* entry = FindBy(m_scheduleNotify, &ScheduleNotifyData::key, key);
  // A new key goes to the end, while a known one is overwritten in its place, which keeps the
  // order. A delay of -3 s becomes 5 s, and zero stays zero until it is adjusted.
  if (!entry) entry = &m_scheduleNotify.emplace_back();
  *entry = {key, delay.ticks < 0 ? kOverdueDelay : delay, title, content, deeplink};
}

void PushNotificationManager::clearNotification() {
  log::Info("KELDO - clearNotification");
  // Covers the same ids that scheduleRepeatNotification lets through, so the two limits must
  // agree.
  for (int id = 1; id <= Config().maxPush; ++id) Machine().notifications->Cancel(id);
  Machine().notifications->ClearAll();
}

void PushNotificationManager::prepareScheduledNotifyForPush() {
  if (OnApplicationHold) {
    // The list must be empty before the hook runs, or reminders it no longer wants would stay.
    clearScheduleNotify();
    OnApplicationHold();
  }
  // One moment serves the whole list, so the reminders are adjusted against the same clock.
  const DateTime now = DateTime::Now();
  for (ScheduleNotifyData& reminder : m_scheduleNotify) {
    log::Info("KELDO - reminder before {}|{}", reminder.key, DateText(now + reminder.time));
    // Written back into the list, since PlanNotifications takes the delays from there as they are.
    reminder.time = AdjustReminderDelay(reminder.time, now, Config());
    log::Info("KELDO - reminder after {}|{}", reminder.key, DateText(now + reminder.time));
  }
}

void PushNotificationManager::scheduleNotification() {
  if (!CanPushNotification()) return;
  prepareScheduledNotifyForPush();
  for (const auto& [id, delayMs, text] :
       PlanNotifications(m_scheduleNotify, DateTime::Now(), Config(), CosmeticRandom())) {
    scheduleNotification(id, delayMs, text);
  }
}

void PushNotificationManager::scheduleNotification(int id, std::int64_t nextMs,
                                                   const std::string& sNotificationText) {
  scheduleRepeatNotification(id, nextMs, 0, sNotificationText);
}

void PushNotificationManager::scheduleRepeatNotification(int id, std::int64_t nextMs, std::int64_t timeOutMs,
                                                         const std::string& sNotificationText) {
  // This is where the plan is cut off: with maxPush 10, entry 11 and those after it are dropped.
  if (id > Config().maxPush) return;
  // Only the log uses this time; the platform is given the delay itself.
  const DateTime due = DateTime::Now() + TimeSpan::FromSeconds(nextMs / 1000.0);
  log::Info("KELDO - scheduleNotification {}|{}|{}", id, DateText(due), sNotificationText);
  Machine().notifications->Schedule({.id = id,
                                     .delayMs = nextMs,
                                     .repeatMs = timeOutMs,
                                     .title = Machine().device->Facts().productName,
                                     .text = sNotificationText,
                                     .accentColor = kAccentColor});
}

}  // namespace edgewise

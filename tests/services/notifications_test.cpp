#include "services/notifications/push_notification_manager.h"
#include "services/services_test.h"

namespace edgewise::test {
namespace {

constexpr double kMsPerHour = 3'600'000;

class Notifications : public ServicesTest {
 protected:
  Json Pending() { return Json::parse(device->files->Read("notifications.json").value()); }

  void LaunchAt(double hour) {
    Launch();
    // A moment earlier, so that every delay is whole seconds and a little.
    const TimeSpan wanted = TimeSpan::FromHours(hour) - TimeSpan{1000};
    Clock().SetUtcOffset((wanted - DateTime::UtcNow().TimeOfDay()).ticks);
  }
  void Tell(platform::AppEvent event) {
    Send(event);
    Step(1, 0);
  }
};

TEST_F(Notifications, ThePlanFollowsTheHourAndTheReminders) {
  struct Case {
    double hour;
    std::vector<double> reminders;  ///< Hours from now, as are the next.
    std::vector<double> due;        ///< Followed by one every twelve hours.
  };
  const Case cases[] = {
      {10, {2}, {4, 10, 34}},   // Raised to four hours; the evening; the series.
      {10, {-1}, {4, 10, 34}},  // Overdue.
      {6, {}, {2, 14, 38}},     // The morning and the evening.
      {21, {}, {11}},           // Neither is left: the series waits for the morning.
      {23.5, {}, {8.5}},
      {0.5, {2}, {31.5, 43.5, 67.5}},    // Out of the night, to tomorrow's morning.
      {10, {11.5, 5}, {11.5, 5, 35.5}},  // In the order of adding; the longest counts.
      {10, {12.5}, {22, 34, 58}},
      {10, std::vector(15, 5.0), std::vector(14, 5.0)},
  };
  for (Case row : cases) {
    LaunchAt(row.hour);
    int key = 0;
    for (const double hours : row.reminders) {
      PushNotificationManager::Ins()->addScheduleNotify(std::to_string(key++), TimeSpan::FromHours(hours), "",
                                                        "", "");
    }
    Tell(platform::AppEvent::Paused);

    while (row.due.size() < 14) row.due.push_back(row.due.back() + 12);
    std::vector<double> due;
    for (const Json& entry : Pending()) due.push_back(entry["delayMs"].get<double>() / kMsPerHour);
    EXPECT_EQ(due, row.due) << "at " << row.hour;
  }
}

TEST_F(Notifications, AreScheduledOnLeavingAndCancelledOnReturning) {
  LaunchAt(10);
  for (const char* text : {"Old", "Spin!"}) {
    PushNotificationManager::Ins()->addScheduleNotify("free_spin", TimeSpan::FromHours(2), text, "Unused",
                                                      "");
  }
  Tell(platform::AppEvent::Paused);
  EXPECT_EQ(Pending()[0]["text"], "Spin!");
  EXPECT_EQ(Pending()[0]["title"], "Edgewise");
  EXPECT_EQ(Pending()[0]["accentColor"], Json({255, 68, 68, 255}));
  EXPECT_NE(Pending()[1]["text"], "Spin!");
  Tell(platform::AppEvent::Resumed);
  EXPECT_TRUE(Pending().empty());
  Quit();
  EXPECT_EQ(Pending().size(), 14);

  // Without the series, and without a least delay: a reminder that is overdue comes a few seconds after
  // leaving.
  options.settingOverrides.push_back("GlobalSetting.pushNotiConfig.contents=[]");
  options.settingOverrides.push_back("GlobalSetting.pushNotiConfig.ingameDelay=0");
  LaunchAt(10);
  EXPECT_TRUE(Pending().empty());
  PushNotificationManager::Ins()->addScheduleNotify("free_spin", TimeSpan::FromHours(-1), "Spin!", "", "");
  Quit();
  ASSERT_EQ(Pending().size(), 1);
  EXPECT_EQ(Pending()[0]["delayMs"], 5000);
}

}  // namespace
}  // namespace edgewise::test

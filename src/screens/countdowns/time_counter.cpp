/*
 * Keeps a list of timers found by name, each driven by its own routine that wakes once a second.
 * Starting a timer rewinds its entry or adds one, then attaches the routine that suits its kind.
 * Countdowns write their text and call OnEndTime, while the other kinds report through
 * OnTimeChange. Entries are never removed, so references held by routines and callers stay valid.
 */
#include "screens/countdowns/time_counter.h"

#include <fmt/format.h>

#include "engine/scene/register.h"
#include "game/duel_links.h"

namespace edgewise {
namespace {

// Drops the sign, so time past the end reads as a growing positive figure. Whole days fall away:
// 27 h 5 min 9 s is 97,509 seconds and gives "3:05:09".
std::string CountdownText(TimeSpan left) {
  const auto seconds = static_cast<std::int64_t>(std::abs(left.TotalSeconds()));
  return fmt::format("{}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void Announce(const TimeClass& timer) {
  // A copy, since the callback may stop the timer, which clears it.
  if (const auto onChange = timer.OnTimeChange) onChange(timer.time);
}

void TickDown(TimeClass& timer, DateTime start, TimeSpan wait) {
  const TimeSpan elapsed = DateTime::UtcNow() - start;
  timer.time = static_cast<int>(elapsed.TotalHours());
  timer.timeTxt = CountdownText(wait - elapsed);
  // Comes last, when time and text are already up to date, and through a copy for the same reason
  // as in Announce.
  if (const Action onEnd = timer.OnEndTime; onEnd && elapsed >= wait) onEnd();
}

Routine CountDown(TimeClass& timer, DateTime start, TimeSpan wait) {
  while (true) {
    co_await RealSeconds(1);
    TickDown(timer, start, wait);
  }
}

Routine CountUp(TimeClass& timer) {
  while (true) {
    co_await RealSeconds(1);
    timer.timeTxt = std::to_string(++timer.time);
    Announce(timer);
  }
}

Routine CountToMidnight(TimeClass& timer) {
  constexpr int kSecondsPerDay = 86'400;
  while (true) {
    // Worked out from the clock at each tick, so late wake-ups do not add up. At 23:59:50 UTC it
    // gives 86,400 - 86,390 = 10, and at midnight it starts again from 86,400.
    timer.time = kSecondsPerDay - static_cast<int>(DateTime::UtcNow().TimeOfDay().TotalSeconds());
    Announce(timer);
    co_await RealSeconds(1);
  }
}

}  // namespace

EDGEWISE_COMPONENT(TimeCounter)

void TimeCounter::OnCreate() {
  SingletonMono::OnCreate();
  DuelRequests::Current().onStopCountdown.Add(this, &TimeCounter::StopTimeCount);
}

TimeClass* TimeCounter::Find(std::string_view name) {
  const auto found = std::ranges::find(lstTime, name, &TimeClass::nameTime);
  return found == lstTime.end() ? nullptr : &*found;
}

// Stops the old routine, or two would tick the same timer. The callbacks and the last text stay,
// so a listener on OnTimeChange survives a restart.
TimeClass& TimeCounter::Rewind(const std::string& name) {
  TimeClass* const known = Find(name);
  TimeClass& timer = known ? *known : lstTime.emplace_back();
  timer.nameTime = name;
  timer.time = 0;
  timer.TimeCount.Stop();
  return timer;
}

void TimeCounter::TimeDecreaseStart(const std::string& name, DateTime timeStart, int timeReset,
                                    Action callback) {
  const TimeSpan wait = TimeSpan::FromHours(timeReset);
  TimeClass& timer = Rewind(name);
  timer.OnEndTime = std::move(callback);
  // The routine is in place before the first tick, whose callback may want to stop it.
  timer.TimeCount = StartRoutine(CountDown(timer, timeStart, wait));
  TickDown(timer, timeStart, wait);
}

// Time_Descrease matches neither test below and yields a rewound timer that does not tick. Callers
// can set OnTimeChange on the returned timer.
TimeClass& TimeCounter::TimeStart(const std::string& name, TimeDefine timeDefine) {
  TimeClass& timer = Rewind(name);
  if (timeDefine == TimeDefine::Time_Inscrease) timer.TimeCount = StartRoutine(CountUp(timer));
  if (timeDefine == TimeDefine::Time_Count_New_Day) timer.TimeCount = StartRoutine(CountToMidnight(timer));
  return timer;
}

// The entry and its text remain, so GetTime still returns the last reading.
void TimeCounter::StopTimeCount(std::string_view name) {
  TimeClass* const timer = Find(name);
  if (!timer) return;
  timer->TimeCount.Stop();
  timer->OnTimeChange = {};
  timer->OnEndTime = {};
}

std::string TimeCounter::GetTime(std::string_view name) {
  const TimeClass* const timer = Find(name);
  return timer ? timer->timeTxt : "";
}

}  // namespace edgewise

#pragma once

#include <list>

#include "core/singletons/singleton_mono.h"
#include "engine/base/date_time.h"

namespace edgewise {

/// One named timer.
struct TimeClass {
  std::string nameTime;
  /// Whole hours elapsed for a countdown, seconds for the other kinds.
  int time = 0;
  std::string timeTxt;
  RoutineHandle TimeCount;
  std::function<void(int)> OnTimeChange;
  Action OnEndTime;
};

/// Named timers that tick once a second of real time, whichever screen is showing.
class TimeCounter final : public SingletonMono<TimeCounter> {
 public:
  enum class TimeDefine { Time_Inscrease, Time_Descrease, Time_Count_New_Day };

  /// Starts, or starts again, a wait of `timeReset` hours from the universal time `timeStart`. Once it is
  /// over, `callback` comes at every tick until the timer is stopped; the first tick is at once.
  void TimeDecreaseStart(const std::string& name, DateTime timeStart, int timeReset, Action callback);
  /// Counts seconds up, or down to midnight. A countdown needs TimeDecreaseStart.
  TimeClass& TimeStart(const std::string& name, TimeDefine timeDefine);
  void StopTimeCount(std::string_view name);
  /// A countdown reads "3:59:59", without days. Empty for an unknown name.
  std::string GetTime(std::string_view name);

 private:
  void OnCreate() override;
  TimeClass* Find(std::string_view name);
  TimeClass& Rewind(const std::string& name);

  /// A list, because routines hold on to their timers while others are added.
  std::list<TimeClass> lstTime;

  EDGEWISE_FIELDS(TimeCounter, (SingletonMono<TimeCounter>))
};

}  // namespace edgewise

/*
 * Takes ticks from the platform's clock and turns them into calendar dates.
 */
#include "engine/base/date_time.h"

#include "engine/base/engine.h"
#include "platform/platform.h"

namespace edgewise {

DateTime DateTime::Now() {
  return UtcNow() + TimeSpan{Engine::Current().Platform().clock->UtcOffsetTicks()};
}

DateTime DateTime::UtcNow() {
  return {Engine::Current().Platform().clock->UtcTicks()};
}

std::chrono::year_month_day DateTime::Calendar() const {
  // Date() cuts off the time of day, so the division is exact. Otherwise it would round towards
  // zero, and noon on 31 December 1969 would give day 0 instead of -1.
  const std::int64_t days = (Date() - UnixEpoch()).ticks / TimeSpan::FromDays(1).ticks;
  return std::chrono::sys_days(std::chrono::days(days));
}

}  // namespace edgewise

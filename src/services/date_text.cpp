/*
 * Writes a time as zero-padded date and clock fields, dropping fractions of a second: 9.8 seconds
 * past 20:05 end as 20:05:09.
 */
#include "services/date_text.h"

#include <fmt/core.h>

namespace edgewise {

std::string DateText(DateTime time) {
  const std::chrono::year_month_day date = time.Calendar();
  const std::chrono::hh_mm_ss clock(std::chrono::seconds(time.TimeOfDay().ticks / platform::kTicksPerSecond));
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

}  // namespace edgewise

#pragma once

#include <string>

#include "engine/base/date_time.h"

namespace edgewise {

/// "2026-01-31 20:05:09", for the log.
std::string DateText(DateTime time);

}  // namespace edgewise

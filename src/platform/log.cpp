/*
 * Passes finished lines to a custom sink if one is set, and otherwise to a coloured logger on
 * standard error. The switch is only stored here; the header's Write asks for it before it
 * formats.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace edgewise::log {
namespace {

bool isEnabled = true;
std::function<void(Level, std::string_view)> customSink;

spdlog::logger MakeLogger() {
  spdlog::logger logger("edgewise", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
  logger.set_pattern("%T.%e %^%l%$: %v");
  return logger;
}

}  // namespace

void SetEnabled(bool enabled) {
  isEnabled = enabled;
}

bool IsEnabled() {
  return isEnabled;
}

void SetSink(std::function<void(Level, std::string_view)> sink) {
  customSink = std::move(sink);
}

void Always(Level level, std::string_view line) {
  if (customSink) return customSink(level, line);
  static spdlog::logger logger = MakeLogger();
  // Indexed by Level, so both must keep the same order: Warning is 1 and picks warn.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  logger.log(kLevels[static_cast<int>(level)], line);
}

}  // namespace edgewise::log

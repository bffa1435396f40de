#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The log. It goes to standard error, so that standard output stays free for a program's results.
namespace edgewise::log {

enum class Level { Info, Warning, Error };

/// The switch for Info, Warning and Error lines. On at the start of the process.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Sends lines to `sink` instead of standard error; an empty sink restores standard error.
void SetSink(std::function<void(Level, std::string_view)> sink);

/// Writes a line whatever the switch says: for what the player or a developer must not miss.
void Always(Level level, std::string_view line);

template <class... Args>
void Write(Level level, fmt::format_string<Args...> format, Args&&... args) {
  if (IsEnabled()) Always(level, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, format, std::forward<Args>(args)...);
}

}  // namespace edgewise::log

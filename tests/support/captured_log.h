#pragma once

#include <string>

#include "platform/log.h"

namespace edgewise::test {

/// Collects the log's lines instead of printing them, for as long as it lives.
class CapturedLog {
 public:
  CapturedLog() {
    log::SetSink([this](log::Level, std::string_view line) { text_.append(line) += '\n'; });
  }
  CapturedLog(const CapturedLog&) = delete;
  ~CapturedLog() { log::SetSink({}); }

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

/// Switches the log off for as long as it lives, as a player's game runs.
class LogSwitchedOff {
 public:
  LogSwitchedOff() { log::SetEnabled(false); }
  LogSwitchedOff(const LogSwitchedOff&) = delete;
  ~LogSwitchedOff() { log::SetEnabled(true); }
};

}  // namespace edgewise::test

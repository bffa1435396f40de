#pragma once

#include "engine/base/engine.h"

namespace edgewise::Qornet {

/// Which logs the server wants. Every launch starts with all of them.
struct LogConfig {
  static LogConfig& Current() { return Engine::Local<LogConfig>(); }

  bool LogAds = true;
  bool LogLevel = true;
  bool LogInApp = true;
  bool LogResource = true;
  bool LogTimeLoadGame = true;
  bool LogSessionMode = true;
  bool UpdateAccount = true;
};

}  // namespace edgewise::Qornet

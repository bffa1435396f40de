#pragma once

#include <functional>

#include "platform/clock.h"

namespace edgewise::platform {

/// Holds the main loop to a target rate, whatever the display's own. Frames are due on a fixed grid, so
/// oversleeping does not add up; after a stall the grid starts anew instead of racing to catch up.
class FramePacer {
 public:
  using Sleep = std::function<void(double seconds)>;

  /// Without `sleep` it puts the thread to sleep.
  explicit FramePacer(const Clock& clock, Sleep sleep = {});

  /// Frames a second, 60 at first. Zero or less lifts the limit.
  void SetTargetRate(int rate) { rate_ = rate; }
  /// Returns when the next frame is due.
  void Wait();

 private:
  const Clock& clock_;
  Sleep sleep_;
  int rate_ = 60;
  double due_;
};

}  // namespace edgewise::platform

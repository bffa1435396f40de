/*
 * Sleeps away what is left of each frame's time, measured against a due time carried from one
 * frame to the next.
 */
#include "platform/frame_pacer.h"

#include <chrono>
#include <thread>

namespace edgewise::platform {
namespace {

void SleepThread(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

FramePacer::FramePacer(const Clock& clock, Sleep sleep)
    : clock_(clock), sleep_(sleep ? std::move(sleep) : SleepThread), due_(clock.Seconds()) {}

void FramePacer::Wait() {
  const double period = rate_ > 0 ? 1.0 / rate_ : 0;
  const double now = clock_.Seconds();
  due_ += period;
  if (now < due_) sleep_(due_ - now);
  // At 60 a second, a frame 10 ms late keeps the grid, but one over 16.7 ms late restarts it from
  // now.
  if (now > due_ + period) due_ = now;
}

}  // namespace edgewise::platform

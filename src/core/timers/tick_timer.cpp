/*
 * Ends due timers by polling: a TickTimer raises a signal at an interval, and the listener answers
 * each tick by calling CheckEnd on the timers it was given.
 */
#include "core/timers/tick_timer.h"

#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(TickTimer, Restart)
EDGEWISE_COMPONENT(TimerListener)

void TickTimer::Restart() {
  // Counts from now and not from the time that was due, so a long frame delays later ticks instead
  // of bunching them.
  NextTickTime = Time::Now() + interval;
}

void TickTimer::OnStart() {
  NextTickTime = Time::Now();
}

void TickTimer::OnUpdate() {
  if (NextTickTime > Time::Now() + Time::kTolerance) return;
  onTick();
  Restart();
}

void TimerListener::Listen(Timer& timer) {
  if (std::ranges::count(timers, Ref(timer)) > 0) return;
  timer.CheckEnd();
  timers.emplace_back(timer);
}

void TimerListener::OnCreate() {
  tickTimer = Object().Add<TickTimer>();
  tickTimer->interval = 0.5f;
  tickTimer->onTick.Assign(this, &TimerListener::OnTick);
}

void TimerListener::OnTick() {
  // Walks a copy, because CheckEnd can raise OnEnded, and a handler that calls Listen would grow
  // the vector during the loop.
  for (const Ref<Timer>& timer : std::vector(timers)) {
    if (timer) timer->CheckEnd();
  }
}

}  // namespace edgewise

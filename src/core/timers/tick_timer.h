#pragma once

#include "core/singletons/singleton_mono.h"
#include "core/timers/timer.h"

namespace edgewise {

/// Raises `onTick` in its first frame, and then at an interval of game time.
class TickTimer final : public Component {
 public:
  void Restart();

  float interval = 1;
  double NextTickTime = 0;
  Signal<> onTick;

 private:
  void OnStart() override;
  void OnUpdate() override;

  EDGEWISE_FIELDS(TickTimer, (Component), interval)
};

/// Ends the timers given to it when they are due, looking twice a second.
class TimerListener final : public SingletonMono<TimerListener> {
 public:
  void Listen(Timer& timer);

 private:
  void OnCreate() override;
  void OnTick();

  std::vector<Ref<Timer>> timers;
  Ref<TickTimer> tickTimer;

  EDGEWISE_FIELDS(TimerListener, (SingletonMono<TimerListener>))
};

}  // namespace edgewise

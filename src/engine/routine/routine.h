#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

#include "engine/base/ref.h"

namespace edgewise {

namespace detail {

struct RunningRoutine;

/// What a suspended routine waits for.
struct Wait {
  enum class Kind { Frames, EndOfFrame, Seconds, RealSeconds, Condition };
  Kind kind = Kind::Frames;
  double amount = 1;
  bool (*isMet)(const void* condition) = nullptr;
  const void* condition = nullptr;
};

void Suspend(RunningRoutine& routine, std::coroutine_handle<> at, Wait wait);

}  // namespace detail

/// A long action written as a coroutine. It does nothing until it is started, or awaited by another.
///
///     Routine Door::Open() {
///       co_await Seconds(0.5f);
///       co_await Until([this] { return !isLocked; });
///       co_await Swing(90);
///     }
///
/// Its arguments live as long as it does, so take them by value. For the same reason it is a named
/// function, never a lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ResumeCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Coroutine done) noexcept { return done.promise().caller; }
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ResumeCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  // Awaiting a routine runs it as part of the caller, which goes on in the frame in which it ends.
  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine caller) {
    coroutine_.promise().caller = caller;
    coroutine_.promise().running = caller.promise().running;
    return coroutine_;
  }
  void await_resume() const {
    if (coroutine_.promise().error) std::rethrow_exception(coroutine_.promise().error);
  }

 private:
  friend struct detail::RunningRoutine;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

/// The result of Frames, Seconds and their like. It always waits, however short the time.
class [[nodiscard]] TimedWait : public std::suspend_always {
 public:
  TimedWait(detail::Wait::Kind kind, double amount) : wait_{kind, amount} {}
  void await_suspend(Routine::Coroutine at) const { detail::Suspend(*at.promise().running, at, wait_); }

 private:
  detail::Wait wait_;
};

inline TimedWait Frames(int count) {
  return {detail::Wait::Kind::Frames, static_cast<double>(count)};
}
inline TimedWait NextFrame() {
  return Frames(1);
}
/// Until this frame's late updates are over; from there, until the next frame's are.
inline TimedWait EndOfFrame() {
  return {detail::Wait::Kind::EndOfFrame, 0};
}
/// Game time: slowed and stopped by the time scale.
inline TimedWait Seconds(double seconds) {
  return {detail::Wait::Kind::Seconds, seconds};
}
inline TimedWait RealSeconds(double seconds) {
  return {detail::Wait::Kind::RealSeconds, seconds};
}

/// Waits until a condition holds, asking once a frame; not at all when it holds already.
template <class Condition>
class [[nodiscard]] Until {
  // GCC 12 destroys the captures of a lambda written inside co_await twice.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture only `this`, references and handles");

 public:
  explicit Until(Condition condition) : condition_(condition) {}

  bool await_ready() const { return condition_(); }
  void await_suspend(Routine::Coroutine at) const {
    const auto isMet = [](const void* condition) -> bool {
      return (*static_cast<const Condition*>(condition))();
    };
    detail::Suspend(*at.promise().running, at, {detail::Wait::Kind::Condition, 0, isMet, &condition_});
  }
  void await_resume() const {}

 private:
  Condition condition_;
};

/// A started routine. Awaiting it waits until it has ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const { return bool(routine_); }
  /// A routine that stops itself runs on to its next wait.
  void Stop() const;

  auto operator co_await() const {
    return Until([routine = routine_] { return !routine; });
  }

 private:
  friend RoutineHandle StartRoutine(Owner, Routine);
  explicit RoutineHandle(Owner routine) : routine_(routine) {}

  Owner routine_;
};

/// Runs `routine` up to its first wait. It ends with `owner`. What it throws ends it as a fault.
RoutineHandle StartRoutine(Owner owner, Routine routine);
void StopRoutines(Owner owner);

}  // namespace edgewise

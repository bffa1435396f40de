/*
 * Runs coroutines on one scheduler, each tied to an owner. StartRoutine runs a routine to its
 * first wait; each wait goes through detail::Suspend, which records where to go on and when, and
 * the two frame phases resume what is due. Stopping only marks a routine, and the sweep at the end
 * of the frame frees it.
 */
#include "engine/routine/routine.h"

#include "engine/base/engine.h"
#include "engine/base/fault.h"
#include "engine/base/time.h"

namespace edgewise {

using Kind = detail::Wait::Kind;

struct detail::RunningRoutine : Tracked {
  RunningRoutine(Owner routineOwner, Routine routine)
      : owner(routineOwner), root(std::move(routine)), resumePoint(root.coroutine_) {
    // Must be set before the first resume, since every wait finds its routine through the promise.
    root.coroutine_.promise().running = this;
  }

  bool IsOver() const { return isStopped || !owner; }

  /// The coroutine may be on the stack now, so its memory is left to the scheduler's sweep.
  void Stop() {
    isStopped = true;
    Expire();
  }

  // A nested routine hands control back to its caller when it ends, so root is done only when the
  // whole chain is. Its stored exception is rethrown inside Guarded, after the routine has been
  // marked as over.
  void Resume() {
    resumePoint.resume();
    if (!root.coroutine_.done()) return;
    Stop();
    const Tracked* culprit = owner.Get();
    Guarded([this] { root.await_resume(); }, culprit ? &typeid(*culprit) : nullptr);
  }

  Owner owner;
  Routine root;
  std::coroutine_handle<> resumePoint;
  Wait wait;
  // In seconds, frames or ends of frame, depending on the kind of wait.
  double deadline = 0;
  std::int64_t suspendedIn = 0;
  bool isStopped = false;
};

namespace {

using detail::RunningRoutine;

class Scheduler : public Tracked {
 public:
  Scheduler() {
    Engine::Current().On(Phase::Routines).Add(this, &Scheduler::ResumeDue);
    Engine::Current().On(Phase::EndOfFrame).Add(this, &Scheduler::ResumeAtEndOfFrame);
    Engine::Current().onShutdown.Add(this, [this] { routines_.clear(); });
  }

  // Held by pointer, so the reference stays good when a running routine starts others and the
  // vector grows.
  RunningRoutine& Add(Owner owner, Routine routine) {
    return *routines_.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
  }

  void Suspend(RunningRoutine& routine, detail::Wait wait) const {
    routine.wait = wait;
    routine.suspendedIn = Time::Frame();
    // One frame awaited in frame 10 gives just under 11, so frame 11 is due despite rounding.
    routine.deadline = wait.amount + Clock(wait.kind) - Time::kTolerance;
    // With 5 ends counted, a wait made during updates stores 5 and is due when the count becomes
    // 6. Made during that end, it stores 6 and waits for the next.
    if (wait.kind == Kind::EndOfFrame) routine.deadline = endsOfFrame_;
  }

  void StopAll(Owner owner) {
    for (const auto& routine : routines_) {
      if (routine->owner == owner) routine->Stop();
    }
  }

 private:
  static double Clock(Kind kind) {
    if (kind == Kind::Seconds) return Time::Now();
    return kind == Kind::RealSeconds ? Time::RealNow() : static_cast<double>(Time::Frame());
  }

  static bool IsConditionMet(RunningRoutine& routine) {
    try {
      // The condition lies in the suspended coroutine's own memory, which lasts until the sweep.
      return routine.wait.isMet(routine.wait.condition);
    } catch (...) {
      detail::ReportCurrentException(nullptr);
      routine.Stop();
      return false;
    }
  }

  void ResumeDue() {
    const std::int64_t frame = Time::Frame();
    ResumeEach([frame](RunningRoutine& routine) {
      // Keeps a routine from running twice in a frame, even when it waits for zero frames or
      // seconds.
      if (routine.suspendedIn == frame || routine.wait.kind == Kind::EndOfFrame) return false;
      if (routine.wait.kind == Kind::Condition) return IsConditionMet(routine);
      return Clock(routine.wait.kind) >= routine.deadline;
    });
  }

  void ResumeAtEndOfFrame() {
    ++endsOfFrame_;
    ResumeEach([this](const RunningRoutine& routine) {
      return routine.wait.kind == Kind::EndOfFrame && routine.deadline < endsOfFrame_;
    });
    std::erase_if(routines_, [](const auto& routine) { return routine->IsOver(); });
  }

  template <class IsDue>
  void ResumeEach(IsDue isDue) {
    // Resumed code may add routines, so this goes by index, and the count taken beforehand leaves
    // newcomers for a later pass.
    for (std::size_t i = 0, count = routines_.size(); i < count; ++i) {
      RunningRoutine& routine = *routines_[i];
      if (routine.IsOver()) {
        routine.Stop();
      } else if (isDue(routine)) {
        routine.Resume();
      }
    }
  }

  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  double endsOfFrame_ = 0;
};

}  // namespace

void detail::Suspend(RunningRoutine& routine, std::coroutine_handle<> at, Wait wait) {
  // This may be a nested coroutine, which is then resumed directly and not through root.
  routine.resumePoint = at;
  Engine::Local<Scheduler>().Suspend(routine, wait);
}

void RoutineHandle::Stop() const {
  if (routine_) static_cast<RunningRoutine&>(*routine_).Stop();
}

RoutineHandle StartRoutine(Owner owner, Routine routine) {
  if (!owner) return {};
  RunningRoutine& running = Engine::Local<Scheduler>().Add(owner, std::move(routine));
  const RoutineHandle handle(&running);
  running.Resume();
  return handle;
}

void StopRoutines(Owner owner) {
  Engine::Local<Scheduler>().StopAll(owner);
}

}  // namespace edgewise

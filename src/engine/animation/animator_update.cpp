/*
 * Advances an animator by one frame, in pieces that end where a transition is due. Each round
 * announces a newly started state, looks for the next transition, advances up to it and takes it,
 * and the pose is written at the end. Announcements and clip events run game code in the middle of
 * this, so after them the code checks that the animator is still alive and that changes_ has not
 * moved. Once either check fails, the rest of the frame's time is dropped.
 */
#include "engine/animation/animator.h"
#include "engine/base/motion.h"
#include "engine/base/time.h"

namespace edgewise {
namespace {

/// Ends a frame in which transitions chase each other in a circle.
constexpr int kMaxTransitionsInFrame = 8;

/// Game code that the animator calls may do anything to it, down to loading another scene.
bool IsAlive(const Ref<Animator>& animator) {
  return animator && animator->IsRunning() && animator->Controller() && !animator->Object().IsDoomed();
}

}  // namespace

// The frame is split at each transition, so that what happens does not depend on the frame rate.
void Animator::Update() {
  const Ref<Animator> self = this;
  float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * std::max(speed, 0.f);
  for (int taken = 0; IsAlive(self); ++taken) {
    // Playbacks and the chosen transition point into the controller, so it must outlive this round
    // even if game code replaces it.
    const Asset<AnimatorController> held = controller;
    EnsureStarted();
    const int changes = changes_;
    // Setting a parameter does not count as a disturbance, so a transition that was already chosen
    // is still taken after an event sets one.
    const auto isUndisturbed = [&] { return IsAlive(self) && changes_ == changes; };
    if (changesAnnounced_ != changes) Announce();
    if (!isUndisturbed()) break;
    // After eight transitions none is looked for, so the last round spends the remaining time in
    // the state reached.
    const NextTransition next = taken < kMaxTransitionsInFrame ? FindTransition(seconds) : NextTransition{};
    // A state left without any wait is not advanced, so its clip events at the very start do not
    // fire.
    if (!next.transition || next.wait > 0) Advance(next.transition ? next.wait : seconds);
    if (!next.transition || !isUndisturbed()) break;
    // In a frame of 0.1 seconds with a transition due after 0.04, the new state gets the remaining
    // 0.06.
    seconds -= next.wait;
    Take(*next.transition);
  }
  if (IsAlive(self)) ApplyPose();
}

// Picks the transition that is due soonest within the given time; on a tie the one listed first
// wins. Conditions are tested with the present parameter values.
Animator::NextTransition Animator::FindTransition(float withinSeconds) const {
  const Playback& current = playbacks_.back();
  const auto holds = [this](const auto& condition) { return condition.Holds(values_[condition.parameter]); };
  NextTransition next;
  for (const int index : current.state->transitions) {
    const Transition& transition = controller->transitions[index];
    if (!std::ranges::all_of(transition.conditions, holds)) continue;
    // An exit time of 0.75 in a 2 second state at time 0.5 gives a wait of 0.5 seconds. It counts
    // from the start of the state, not of each pass, so once it has gone by the wait is 0, as it
    // is without an exit time.
    const float wait =
        std::max(0.f, static_cast<float>(transition.exitTime.value_or(0) - current.time) * current.Length());
    if (wait <= withinSeconds && (!next.transition || wait < next.wait)) next = {&transition, wait};
  }
  return next;
}

void Animator::Take(const Transition& transition) {
  for (const AnimatorController::Condition& condition : transition.conditions) {
    if (controller->parameters[condition.parameter].kind == AnimatorController::Parameter::Kind::Trigger)
      values_[condition.parameter] = 0;
  }
  Begin(controller->states[transition.to], 0);
  FadeIn(transition.duration, 0);
}

void Animator::Announce() {
  const Ref<Animator> self = this;
  // Recorded before any behaviour is called, so that a change made by one leads to a new
  // announcement.
  const int changes = changesAnnounced_ = changes_;
  // Clearing announced_ first keeps the exit from being told twice if a behaviour interferes.
  if (const State* left = std::exchange(announced_, nullptr)) Tell(*left, &StateBehaviour::OnStateExit);
  if (!IsAlive(self) || changes_ != changes) return;
  announced_ = playbacks_.back().state;
  Tell(*announced_, &StateBehaviour::OnStateEnter);
}

void Animator::Tell(const State& state, void (StateBehaviour::*news)(Animator&, const std::string&)) {
  const Ref<Animator> self = this;
  const AnimatorController* const owner = controller.get();
  behaviours_.resize(owner->behaviours.size());
  for (const int index : state.behaviours) {
    // The list is also empty if a behaviour switched to another controller and back, which the
    // pointer comparison alone would miss.
    if (!IsAlive(self) || controller.get() != owner || behaviours_.empty()) return;
    if (!behaviours_[index]) behaviours_[index] = owner->behaviours[index]();
    // This copy keeps the behaviour alive during its own call, even if that call clears the list.
    const std::shared_ptr<StateBehaviour> behaviour = behaviours_[index];
    Guarded([&] { (*behaviour.*news)(*this, state.name); });
  }
}

void Animator::Advance(float seconds) {
  const double from = playbacks_.back().time;
  const bool hasBegun = std::exchange(playbacks_.back().hasBegun, true);
  Vec3 travel{};
  auto covering = playbacks_.begin();
  for (auto playback = playbacks_.begin(); playback != playbacks_.end(); ++playback) {
    const double before = playback->time;
    if (const std::optional<int> parameter = playback->state->blendParameter) {
      playback->blendValue = Lerp(playback->blendValue, static_cast<float>(values_[*parameter]),
                                  CatchUp(playback->state->blendDamping, seconds));
    }
    playback->time += static_cast<double>(seconds) / playback->Length();
    playback->fade = std::min(playback->fade + playback->fadeRate * seconds, 1.f);
    // The fade is capped at exactly 1, so this comparison is reliable. A playback that is fully
    // faded in hides those before it: with fades of 1, 1 and 0.4, the first is erased.
    if (playback->fade == 1) covering = playback;
    if (applyRootMotion && controller->rootSlot)
      travel = Lerp(travel, playback->TakeTravelSince(before, *controller->rootSlot), playback->Weight());
  }
  playbacks_.erase(playbacks_.begin(), covering);
  if (travel != Vec3(0)) MoveObject(travel);
  // Comes last, because an event may change the playbacks.
  FireEvents(from, !hasBegun);
}

void Animator::FireEvents(double from, bool includesStart) {
  // A copy, since an event may clear or reallocate the list.
  const Playback current = playbacks_.back();
  const AnimationClip& clip = current.LeadingClip();
  if (clip.Events().empty()) return;
  const Ref<Animator> self = this;
  const int changes = changes_;
  const float length = std::max(clip.Length(), Time::kTolerance);
  // One frame's window starts exactly where the last one's ended, so no event falls into two or into none.
  const double slack = std::min(Time::kTolerance / length, 0.01f);
  // The window excludes its start and includes its end. Only the first advance moves the start
  // back, so that an event exactly at the starting time fires.
  const double start = includesStart ? from - slack : from + slack, end = current.time + slack;
  const bool loops = current.state->loops;
  for (double pass = loops ? std::max(0.0, std::floor(start) - 1) : 0; pass <= (loops ? end : 0); ++pass) {
    for (const ClipEvent& event : clip.Events()) {
      // Event times become passes: an event at 0.5 seconds of a 2 second clip falls at 0.25, 1.25
      // and so on in a loop. A frame from 0.9 to 1.3 fires the one at 1.25.
      const double when = pass + std::min(event.time / length, 1.f);
      if (when <= start || when > end) continue;
      // Repeated for each event, since the previous one may have moved the nodes.
      ApplyPose();
      Guarded([&] { Object().SendMessage(event.name); });
      if (!IsAlive(self) || changes_ != changes) return;
    }
  }
}

}  // namespace edgewise

/*
 * Turns calls from game code into a stack of playbacks and a list of parameter values, which the
 * animation phase then plays. Orders go through TakeOrder, which makes sure the default state has
 * started; Begin then pushes a playback and FadeIn decides whether the older ones stay beneath it.
 * Starting, resetting or mirroring raises changes_, by which a running update notices that game
 * code has interfered.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include "engine/base/roster.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

class AnimationSystem : public Tracked {
 public:
  AnimationSystem() {
    Engine::Current().On(Phase::Animation).Add(this, [this] {
      animators.ForEach([](Animator& animator) { Guarded([&] { animator.Update(); }, &typeid(animator)); });
    });
  }

  Roster<Animator> animators;
};

void Animator::OnEnable() {
  if (lastOrderFrame_ != Time::Frame()) Reset();
  Engine::Local<AnimationSystem>().animators.Add(*this);
  // It may be drawn before its first update.
  if (controller) ApplyPose();
}

void Animator::OnDisable() {
  Engine::Local<AnimationSystem>().animators.Remove(*this);
  Reset();
}

// Clearing announced_ means that the state that was playing gets no exit call. The bound nodes and
// their pose stay as they are.
void Animator::Reset() {
  playbacks_.clear();
  values_.clear();
  announced_ = nullptr;
  ++changes_;
}

void Animator::SetController(Asset<AnimatorController> newController) {
  if (newController == controller) return;
  // The new controller may leave alone what the old one moved.
  if (!nodes_.empty() && IsRunning()) WritePose(rest_);
  controller = std::move(newController);
  behaviours_.clear();
  nodes_.clear();
  Reset();
  if (controller && IsRunning()) ApplyPose();
}

void Animator::EnsureStarted() {
  if (!playbacks_.empty()) return;
  // The values must exist before Begin, which may read a blend parameter from them.
  values_.assign(controller->parameters.size(), 0);
  Begin(controller->states[controller->defaultState], 0);
}

void Animator::TakeOrder() {
  // While switched off, the first order of a frame discards older ones and later orders in that
  // frame add to it.
  if (!IsRunning() && lastOrderFrame_ != Time::Frame()) Reset();
  lastOrderFrame_ = Time::Frame();
  EnsureStarted();
}

std::optional<int> Animator::FindParameter(AnimatorKey key) const {
  const std::optional<int> index = controller ? controller->FindParameter(key.hash) : std::nullopt;
  if (!index) {
    ReportFault(fmt::format(
        "the animator of {} has no parameter {}", Object().Path(),
        key.name.empty() ? fmt::format("with the hash {}", key.hash) : fmt::format("\"{}\"", key.name)));
  }
  return index;
}

double Animator::ValueOf(AnimatorKey key) const {
  const std::optional<int> index = FindParameter(key);
  return index && !values_.empty() ? values_[*index] : 0;
}

void Animator::Set(AnimatorKey key, double value) {
  const std::optional<int> index = FindParameter(key);
  if (!index) return;
  TakeOrder();
  values_[*index] = value;
}

void Animator::CrossFade(std::string_view state, float length, float offset, float transitionStart) {
  const std::optional<int> index = controller ? controller->FindState(state) : std::nullopt;
  if (!index)
    return ReportFault(fmt::format("the animator of {} has no state \"{}\"", Object().Path(), state));
  TakeOrder();
  // The state begins first because its length, which may depend on the blend value, scales the
  // fade: 0.25 of a 2 second state fades for 0.5 seconds.
  Begin(controller->states[*index], offset);
  FadeIn(length * playbacks_.back().Length(), transitionStart);
}

void Animator::Begin(const State& state, float offset) {
  const double blendValue = state.blendParameter ? values_[*state.blendParameter] : 0;
  playbacks_.push_back({&state, std::max(offset, 0.f), static_cast<float>(blendValue)});
  ++changes_;
}

void Animator::FadeIn(float seconds, float doneAlready) {
  if (seconds <= 0 || doneAlready >= 1)
    return void(playbacks_.erase(playbacks_.begin(), playbacks_.end() - 1));
  playbacks_.back().fade = Clamp01(doneAlready);
  playbacks_.back().fadeRate = 1 / seconds;
}

void Animator::Mirror(const Animator& other) {
  SetController(other.controller);
  // The copied playbacks point into the controller's states, so both animators must already share
  // the controller.
  playbacks_ = other.playbacks_;
  values_ = other.values_;
  speed = other.speed;
  realTime = other.realTime;
  lastOrderFrame_ = Time::Frame();
  ++changes_;
}

std::string_view Animator::CurrentState() const {
  if (!controller) return {};
  return playbacks_.empty() ? controller->states[controller->defaultState].name
                            : playbacks_.back().state->name;
}

EDGEWISE_COMPONENT(Animator)

}  // namespace edgewise

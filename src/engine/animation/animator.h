#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/playback.h"
#include "engine/scene/component.h"

namespace edgewise {

/// A parameter, by its name or by the AnimatorHash of its name.
struct AnimatorKey {
  constexpr AnimatorKey(int nameHash) : hash(nameHash) {}
  constexpr AnimatorKey(std::string_view text) : hash(AnimatorHash(text)), name(text) {}
  constexpr AnimatorKey(const char* text) : AnimatorKey(std::string_view(text)) {}
  AnimatorKey(const std::string& text) : AnimatorKey(std::string_view(text)) {}

  int hash;
  std::string_view name;
};

/// Plays a controller's states on the objects below its own, which it finds by name.
///
/// A clip's event calls the operation of that name on this object's components, once in each pass however
/// long the frame, with that frame's pose in place. Only the current state has events, not one
/// that is fading out. An event may start another state, or switch off or destroy the animator.
///
/// Switched off, it leaves the pose as it is. Switched on again, it starts from the default state with its
/// parameters cleared, unless it was told otherwise in that same frame. An unknown state or parameter is a
/// fault. Normalised times count passes of a state: 0.5 is the middle of the first.
class Animator : public Component {
 public:
  /// Of the states and of the fades between them; it does not play backwards.
  float speed = 1;
  /// On, the travel of the joint "Root" along the ground moves this object; off, it stays in the pose.
  /// Either way the feet stay planted, and switching makes no jump.
  bool applyRootMotion = false;
  /// Ignores the time scale.
  bool realTime = false;

  const Asset<AnimatorController>& Controller() const { return controller; }
  /// Another controller starts from its default state; the one that it has already changes nothing.
  void SetController(Asset<AnimatorController> newController);

  /// A trigger stays set until a transition has used it.
  void SetTrigger(AnimatorKey parameter) { Set(parameter, 1); }
  void ResetTrigger(AnimatorKey parameter) { Set(parameter, 0); }
  void SetBool(AnimatorKey parameter, bool value) { Set(parameter, value); }
  void SetInt(AnimatorKey parameter, int value) { Set(parameter, value); }
  void SetFloat(AnimatorKey parameter, float value) { Set(parameter, value); }
  bool GetBool(AnimatorKey parameter) const { return ValueOf(parameter) != 0; }
  int GetInt(AnimatorKey parameter) const { return static_cast<int>(ValueOf(parameter)); }
  float GetFloat(AnimatorKey parameter) const { return static_cast<float>(ValueOf(parameter)); }

  /// Cuts to a state at a normalised time.
  void Play(std::string_view state, float offset = 0) { CrossFade(state, 0, offset); }
  /// Fades from whatever shows now, a fade included, to a state; the current one starts again. `length` is a
  /// fraction of the new state's length, `offset` the normalised time at which that starts, and
  /// `transitionStart` the fraction of the fade that counts as done.
  void CrossFade(std::string_view state, float length, float offset = 0, float transitionStart = 0);
  /// Takes over the controller, states, times, parameters and speed of another, to move in step with it.
  void Mirror(const Animator& other);

  bool HasState(std::string_view state) const { return controller && controller->FindState(state); }
  /// The state that was started last, even while it fades in; empty without a controller.
  std::string_view CurrentState() const;
  float NormalizedTime() const { return playbacks_.empty() ? 0 : static_cast<float>(playbacks_.back().time); }
  bool IsFading() const { return playbacks_.size() > 1; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  using State = AnimatorController::State;
  using Transition = AnimatorController::Transition;

  // States and parameters: animator.cpp.
  std::optional<int> FindParameter(AnimatorKey key) const;
  double ValueOf(AnimatorKey key) const;
  void Set(AnimatorKey key, double value);
  void Reset();
  /// Gets ready for an order from game code, which may come before it is switched on.
  void TakeOrder();
  void EnsureStarted();
  void Begin(const State& state, float offset);
  void FadeIn(float seconds, float doneAlready);

  // One frame: animator_update.cpp.
  struct NextTransition {
    const Transition* transition = nullptr;
    float wait = 0;
  };
  void Update();
  NextTransition FindTransition(float withinSeconds) const;
  void Take(const Transition& transition);
  void Announce();
  void Tell(const State& state, void (StateBehaviour::*news)(Animator&, const std::string&));
  void Advance(float seconds);
  void FireEvents(double from, bool includesStart);

  // The objects: animator_pose.cpp.
  void Bind();
  void ApplyPose();
  void WritePose(std::span<const Vec4> pose);
  void MoveObject(Vec3 travel);

  Asset<AnimatorController> controller;
  /// Each node's position, rotation and scale before anything played. It is a field so that the copy of a
  /// posed model knows them too.
  std::map<std::string, std::array<Vec4, 3>> restPose;

  std::vector<Playback> playbacks_;  ///< The last is the current one.
  std::vector<double> values_;       ///< By parameter.
  std::vector<std::shared_ptr<StateBehaviour>> behaviours_;
  const State* announced_ = nullptr;  ///< The state that behaviours last heard was entered.
  int changes_ = 0, changesAnnounced_ = 0;
  std::int64_t lastOrderFrame_ = -1;
  std::vector<Ref<SceneObject>> nodes_;  ///< By slot, as are the two poses.
  std::vector<Vec4> rest_, pose_;

  EDGEWISE_FIELDS(Animator, (Component), controller, speed, applyRootMotion, realTime, restPose)
};

}  // namespace edgewise

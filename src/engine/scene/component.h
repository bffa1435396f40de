#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/content/fields.h"
#include "engine/routine/routine.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace edgewise {

/// Behaviour attached to a scene object. A kind of component lists what content may set with
/// EDGEWISE_FIELDS, and is registered in its .cpp file with EDGEWISE_COMPONENT (see register.h).
/// What a life-cycle step throws is reported as a fault, and the frame goes on.
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component&) = delete;

  /// Not yet there in the constructor.
  SceneObject& Object() const { return *object_; }
  /// Another component of the same object.
  template <class T>
  Ref<T> Get() const {
    return object_->Get<T>();
  }

  bool IsEnabled() const { return enabled; }
  void SetEnabled(bool isEnabled);
  /// Enabled, and on an active object.
  bool IsRunning() const { return isRunning_; }
  /// Removes this component alone at the end of the frame.
  void DestroyComponent();

  /// The routine ends when the object is deactivated or destroyed; on an inactive one it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutines();

  /// Delayed calls in game time and in real time. They come also while the object is inactive.
  Tween After(float seconds, Action callback) { return DelayedCall(this, seconds, std::move(callback)); }
  Tween AfterReal(float seconds, Action callback) { return After(seconds, std::move(callback)).RealTime(); }
  /// Calls a registered operation of this component by name after game time.
  Tween CallAfter(float seconds, std::string_view operation);
  void CancelCalls() { CancelDelayedCalls(this); }

 protected:
  /// Once, when its object is first active. Its fields are filled, but those it refers to may not have
  /// been created yet.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first update, after everything that arrived with it has been created.
  virtual void OnStart() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}
  virtual void OnParentChanged(Keep) {}
  // These reach the created components of all active objects.
  virtual void OnAppPause(bool /*isPaused*/) {}
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  virtual void OnAppQuit() {}

 private:
  friend class Scene;
  friend class SceneObject;
  enum Tick { kPhysicsStep, kUpdate, kLateUpdate, kTickCount };

  // Override these to be called while running. The defaults take the component off that list, which is
  // why an override cannot call them.
  virtual void OnPhysicsStep() { wantsTick_[kPhysicsStep] = false; }
  virtual void OnUpdate() { wantsTick_[kUpdate] = false; }
  virtual void OnLateUpdate() { wantsTick_[kLateUpdate] = false; }

  /// Takes the life-cycle steps that its own switch and its object's state call for.
  void Refresh();
  void Start();
  void End();
  void Call(void (Component::*step)());

  SceneObject* object_ = nullptr;
  bool enabled = true;
  bool wantsTick_[kTickCount] = {true, true, true};
  bool isCreated_ = false, isRunning_ = false, isStarted_ = false, isEnded_ = false, hasRoutines_ = false;

  EDGEWISE_FIELDS(Component, (), enabled)
};

}  // namespace edgewise

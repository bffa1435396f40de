/*
 * Moves a component through its life cycle by comparing its flags with the state of its object.
 * Refresh creates, enables and disables, Start runs once after that, and End closes the cycle.
 * Each flag changes before its step is called, so a step that comes back here does not repeat
 * itself.
 */
#include "engine/scene/component.h"

#include "engine/base/fault.h"
#include "engine/scene/register.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(Component, SetEnabled)

void Component::SetEnabled(bool isEnabled) {
  enabled = isEnabled;
  // Before the component has an object, only the switch is recorded.
  if (object_) Refresh();
}

void Component::DestroyComponent() {
  Scene::Current().Doom(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsActive()) {
    log::Warning("{} is inactive and starts no routine", object_->Path());
    return {};
  }
  hasRoutines_ = true;
  return edgewise::StartRoutine(this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) edgewise::StopRoutines(this);
}

Tween Component::CallAfter(float seconds, std::string_view name) {
  // Looked up now, so an unknown name throws at the caller and not when the time is up.
  const Operation* operation = FindOperation(*this, name);
  if (!operation)
    throw std::logic_error(fmt::format("{} has no operation {}", TypeName(typeid(*this)), name));
  return After(seconds, [this, operation] { operation->call(*this, {}); });
}

void Component::Call(void (Component::*step)()) {
  Guarded([&] { (this->*step)(); }, &typeid(*this));
}

// Any step may switch the object again, so each one looks at the state afresh.
void Component::Refresh() {
  if (object_->IsActive() && !isEnded_ && !std::exchange(isCreated_, true)) Call(&Component::OnCreate);
  // If OnCreate deactivates the object, this is false and OnEnable is not called.
  const bool shouldRun = enabled && object_->IsActive() && !isEnded_;
  if (shouldRun != isRunning_) {
    isRunning_ = shouldRun;
    Scene::Current().OnRunningChanged(*this);
    Call(shouldRun ? &Component::OnEnable : &Component::OnDisable);
  }
  if (!object_->IsActive()) StopRoutines();
}

void Component::Start() {
  // The order matters: a component that is not running keeps its one start for later.
  if (!isRunning_ || std::exchange(isStarted_, true)) return;
  Scene::Current().OnRunningChanged(*this);
  Call(&Component::OnStart);
}

void Component::End() {
  if (std::exchange(isEnded_, true)) return;
  // With isEnded_ set, this can only switch off, so OnDisable comes before OnDestroy.
  Refresh();
  if (isCreated_) Call(&Component::OnDestroy);
}

}  // namespace edgewise

/*
 * Moves the camera object along a stack of shots, oldest first. Each update pushes a newly live
 * virtual camera, refreshes the shots of those still running, drops what is fully covered and
 * folds the rest into one shot. The cameras must have been tracked beforehand, since their shots
 * are read here.
 */
#include "engine/camera/camera_brain.h"

#include "engine/base/time.h"
#include "engine/camera/camera_rig.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

/// Between two shots that aim at something the aim is blended, which keeps the subject in the picture.
CameraShot Blend(const CameraShot& from, const CameraShot& to, float t) {
  CameraShot shot{Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
                  Lerp(from.fieldOfView, to.fieldOfView, t), std::nullopt, Lerp(from.shake, to.shake, t)};
  if (from.aim && to.aim) {
    shot.aim = Lerp(*from.aim, *to.aim, t);
    // With the aim at the camera's own position there is no direction to look in, so the blended
    // rotation stays.
    if (*shot.aim != shot.position) shot.rotation = LookRotation(*shot.aim - shot.position);
  }
  return shot;
}

}  // namespace

bool CameraBrain::IsBlending() const {
  if (sources_.empty()) return false;
  const Ref<VirtualCamera> live = LiveCamera();
  // Until the next update pushes a newly live camera, its blend time tells whether a blend is
  // coming.
  return live && live != sources_.back().camera ? BlendTimeTo(*live) > 0 : sources_.size() > 1;
}

Ref<VirtualCamera> CameraBrain::LiveCamera() const {
  return CameraRig::Current().Live();
}

void CameraBrain::OnEnable() {
  CameraRig::Current().brains.Add(*this);
}

void CameraBrain::OnDisable() {
  CameraRig::Current().brains.Remove(*this);
  Cut();
}

void CameraBrain::Update(float seconds) {
  const Ref<VirtualCamera> live = LiveCamera();
  // Past this point there is at least one source, which front() below relies on.
  if (!live && sources_.size() <= 1) return;
  if (live && (sources_.empty() || live != sources_.back().camera)) BlendTo(*live);

  auto covering = sources_.begin();
  for (auto source = sources_.begin(); source != sources_.end(); ++source) {
    if (source->camera && source->camera->IsRunning()) source->shot = source->camera->shot_;
    source->elapsed += seconds;
    // Ends at the newest source whose blend is complete. That one hides all before it and becomes
    // the base: if the second of three is done, only the first is erased.
    if (source->elapsed + Time::kTolerance >= source->duration) covering = source;
  }
  sources_.erase(sources_.begin(), covering);

  CameraShot shot = sources_.front().shot;
  // Sources after the base are unfinished, so their duration is above zero and the division is
  // sound.
  for (const Source& source : std::span(sources_).subspan(1))
    shot = Blend(shot, source.shot, Evaluate(blendEase, source.elapsed / source.duration));
  Show(shot);
}

void CameraBrain::BlendTo(VirtualCamera& camera) {
  // It may have jumped on being activated again, which must not show in the blend that is leaving it.
  for (Source& source : sources_) {
    // Without its camera the source keeps the last shot it copied.
    if (source.camera.Get() == &camera) source.camera = nullptr;
  }
  // The first source has nothing to blend from, so it takes no time.
  sources_.push_back({camera, camera.shot_, 0, sources_.empty() ? 0 : BlendTimeTo(camera)});
}

void CameraBrain::Show(const CameraShot& shot) {
  Object().SetPosition(shot.position);
  // Multiplied on the right, the shake turns about the view's own axes.
  Object().SetRotation(shot.rotation * FromEuler(shot.shake));
  if (const Ref<Camera> camera = Get<Camera>()) camera->fieldOfView = shot.fieldOfView;
}

EDGEWISE_COMPONENT(CameraBrain)

}  // namespace edgewise

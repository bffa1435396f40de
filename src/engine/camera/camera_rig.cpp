/*
 * Hooks into the engine's Cameras phase and runs groups, virtual cameras and brains in that order,
 * so each stage reads what the one before it has just placed.
 */
#include "engine/camera/camera_rig.h"

#include "engine/base/time.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/target_group.h"

namespace edgewise {

CameraRig::CameraRig() {
  Engine::Current().On(Phase::Cameras).Add(this, &CameraRig::Update);
}

bool CameraRig::WasLive(const VirtualCamera& camera) const {
  return lastLive_.Get() == &camera;
}

void CameraRig::Update() {
  const float seconds = Time::Delta();
  groups.ForEach([](TargetGroup& group) { group.Update(); });
  for (VirtualCamera* camera : cameras) camera->Track(seconds);
  brains.ForEach([&](CameraBrain& brain) { brain.Update(seconds); });
  // Recorded last, so during an update WasLive still answers for the previous one.
  lastLive_ = Live();
}

}  // namespace edgewise

#pragma once

#include <vector>

#include "engine/base/engine.h"
#include "engine/base/roster.h"

namespace edgewise {

class CameraBrain;
class TargetGroup;
class VirtualCamera;

/// The system behind the camera components, for this folder's own use. Once all else has moved it updates
/// the groups, then the virtual cameras, then the brains.
class CameraRig : public Tracked {
 public:
  CameraRig();
  static CameraRig& Current() { return Engine::Local<CameraRig>(); }

  VirtualCamera* Live() const { return cameras.empty() ? nullptr : cameras.back(); }
  /// At the last update.
  bool WasLive(const VirtualCamera& camera) const;

  Roster<TargetGroup> groups;
  std::vector<VirtualCamera*> cameras;  ///< In the order of their activation.
  Roster<CameraBrain> brains;

 private:
  void Update();

  Ref<VirtualCamera> lastLive_;
};

}  // namespace edgewise

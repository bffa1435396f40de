#pragma once

#include <limits>

#include "engine/render/camera.h"

/// Components that answer to the frame's movements once they are all made.
namespace edgewise {

/// Reports in its first frame, and then in each in which its object has moved.
class PositionChangeListener final : public Component {
 public:
  float MaxDistanceChanged = 1;
  Signal<> OnChanged;
  Vec3 LastPosition{std::numeric_limits<float>::infinity()};

 private:
  void OnLateUpdate() override;

  EDGEWISE_FIELDS(PositionChangeListener, (Component))
};

/// Keeps its object's front towards a camera.
class CameraFacingBillboard final : public Component {
 public:
  /// The main camera when left out.
  Ref<Camera> camera;

 private:
  void OnEnable() override { FindCamera(); }
  void OnLateUpdate() override;
  void FindCamera();

  EDGEWISE_FIELDS(CameraFacingBillboard, (Component), camera)
};

}  // namespace edgewise

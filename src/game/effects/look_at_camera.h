#pragma once

#include "engine/render/camera.h"

namespace edgewise {

/// Keeps its object turned the way the main camera looks.
class LookAtCamera final : public Component {
 public:
  Ref<Camera> mainCamera;
  // Kept for content; the object always turns about every axis, where it stands.
  bool BillboardX = true, BillboardY = true, BillboardZ = true;
  float OffsetToCamera = 0;

 private:
  void OnCreate() override { mainCamera = Camera::Main(); }
  void OnLateUpdate() override;

  EDGEWISE_FIELDS(LookAtCamera, (Component), mainCamera, BillboardX, BillboardY, BillboardZ, OffsetToCamera)
};

}  // namespace edgewise

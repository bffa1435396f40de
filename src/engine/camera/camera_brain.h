#pragma once

#include <vector>

#include "engine/camera/virtual_camera.h"

namespace edgewise {

/// Gives the Camera on its object the place and lens of the live virtual camera, and blends when another
/// becomes live. It cuts to the first one, and leaves the camera alone while there is none.
class CameraBrain : public Component {
 public:
  float defaultBlendTime = 1;  ///< Seconds of game time.
  Ease blendEase = Ease::InOutSine;

  /// True from the moment another camera is activated until the view has arrived there.
  bool IsBlending() const;
  Ref<VirtualCamera> LiveCamera() const;
  /// Ends all blending: the next frame shows the camera that is live then.
  void Cut() { sources_.clear(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraRig;

  /// A camera that is blended in over all those before it. Once it stops running its last shot stands in.
  struct Source {
    Ref<VirtualCamera> camera;
    CameraShot shot;
    float elapsed = 0, duration = 0;
  };

  float BlendTimeTo(const VirtualCamera& camera) const { return camera.blendTime.value_or(defaultBlendTime); }
  void Update(float seconds);
  void BlendTo(VirtualCamera& camera);
  void Show(const CameraShot& shot);

  std::vector<Source> sources_;

  EDGEWISE_FIELDS(CameraBrain, (Component), defaultBlendTime, blendEase)
};

}  // namespace edgewise

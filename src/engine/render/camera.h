#pragma once

#include "engine/render/frustum.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace edgewise {

/// What a camera draws over. `Color` with a transparent background leaves a render target see-through;
/// `Depth` keeps the picture of the cameras before it and draws in front.
enum class CameraClear { Sky, Color, Depth, Nothing };
EDGEWISE_ENUM(CameraClear, Sky, Color, Depth, Nothing)

/// Draws the world as seen along its object's +z. Screen points are pixels and viewport points run from
/// 0 to 1, both from the bottom left; their z is the distance ahead of the camera.
class Camera : public Component {
 public:
  /// Scenes are framed for this shape of screen.
  static constexpr float kDesignAspect = 9.f / 16;

  /// The first running camera on an object tagged "MainCamera".
  static Ref<Camera> Main();

  bool orthographic = false;
  float fieldOfView = 60;      ///< From bottom to top.
  float orthographicSize = 5;  ///< Half the height.
  /// On a screen narrower than the design, shows more height instead of less width.
  bool keepWidth = true;
  float nearClip = 0.3f, farClip = 500;
  /// Higher draws later.
  int order = 0;
  CameraClear clear = CameraClear::Sky;
  Color background = kBlack;
  LayerMask cullingMask;
  /// Whether the sky's fog lies over what it sees.
  bool fog = true;
  /// A render target to draw into instead of the window.
  Asset<Texture> targetTexture;

  Vec2 PixelSize() const;
  float Aspect() const;
  /// Half the width and height of the perspective view, one unit ahead.
  Vec2 Slopes() const;
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;
  Frustum FrustumPlanes() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }

  Vec3 WorldToViewportPoint(Vec3 world) const;
  Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  Vec3 ScreenToViewportPoint(Vec3 screen) const { return screen / Vec3(PixelSize(), 1); }
  Vec3 ViewportToScreenPoint(Vec3 viewport) const { return viewport * Vec3(PixelSize(), 1); }
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 screen) const;

  void Check(const ContentNode& node) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// Half the width and height of the view at a distance.
  Vec2 HalfExtent(float distance) const;
  Vec2 FitToScreen(float height) const;

  EDGEWISE_FIELDS(Camera, (Component), orthographic, fieldOfView, orthographicSize, keepWidth, nearClip,
                  farClip, order, clear, background, cullingMask, fog, targetTexture)
};

}  // namespace edgewise

/*
 * Maps between world, viewport and screen space for a camera that looks along its object's +z.
 * HalfExtent gives half the view's size at a distance, and the projection matrix and both viewport
 * conversions go through it, so what is drawn and what is picked agree. Enabling adds the camera
 * to the current Graphics' list, which Main searches.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/render/graphics.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(Camera)

Ref<Camera> Camera::Main() {
  Ref<Camera> found;
  Graphics::Current().cameras_.ForEach([&](Camera& camera) {
    // ForEach runs on after a match, so the test of `found` keeps the first one.
    if (!found && camera.Object().tag == "MainCamera") found = camera;
  });
  return found;
}

void Camera::OnEnable() {
  Graphics::Current().cameras_.Add(*this);
}

void Camera::OnDisable() {
  Graphics::Current().cameras_.Remove(*this);
}

void Camera::Check(const ContentNode& node) const {
  if (targetTexture && !targetTexture->IsRenderTarget()) node.Fail("targetTexture must be one of targets/");
  if (nearClip >= farClip || (!orthographic && nearClip <= 0)) node.Fail("expected 0 < nearClip < farClip");
}

Vec2 Camera::PixelSize() const {
  return targetTexture ? Vec2(targetTexture->Size()) : ScreenSize();
}

float Camera::Aspect() const {
  const Vec2 size = PixelSize();
  return size.x / size.y;
}

Vec2 Camera::HalfExtent(float distance) const {
  return orthographic ? FitToScreen(orthographicSize) : Slopes() * distance;
}

Vec2 Camera::Slopes() const {
  return FitToScreen(std::tan(glm::radians(fieldOfView) / 2));
}

Vec2 Camera::FitToScreen(float height) const {
  const float aspect = Aspect();
  // At an aspect of 0.45 the factor is 0.5625 / 0.45 = 1.25, so the width stays 0.5625 times the
  // unscaled height.
  if (keepWidth && !targetTexture) height *= std::max(1.f, kDesignAspect / aspect);
  return {height * aspect, height};
}

Mat4 Camera::ViewMatrix() const {
  // The conjugate undoes a unit rotation. The translation applies first, so points turn about the
  // camera.
  return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
  const Vec2 half = HalfExtent(nearClip);
  // The angle is rebuilt from the half height, because FitToScreen may have raised it above
  // fieldOfView.
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                      : glm::perspectiveLH_NO(2 * std::atan(half.y / nearClip), Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 seen = ViewMatrix() * Vec4(world, 1);
  const Vec2 half = HalfExtent(seen.z);
  // In perspective the extent is zero at z = 0, so the centre stands in for a division by zero.
  return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half / 2.f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  const Vec3 seen((Vec2(viewport) * 2.f - 1.f) * HalfExtent(viewport.z), viewport.z);
  return Object().Position() + Object().Rotation() * seen;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

}  // namespace edgewise

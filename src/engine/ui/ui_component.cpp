/*
 * Applies poses to the inherited transform and looks up a component's rectangle when it is first
 * needed.
 */
#include "engine/ui/ui_component.h"

#include <glm/ext/matrix_transform.hpp>

namespace edgewise {

void UiState::Apply(const UiPose& pose, Vec2 center) {
  if (!showsPoses) return;
  // The last step acts first on a point: centre to the origin, scale, turn, then back with the
  // offset.
  toScreen = glm::translate(toScreen, Vec3(center + pose.offset, 0));
  toScreen = glm::rotate(toScreen, glm::radians(pose.angle), kForward);
  toScreen = glm::scale(toScreen, Vec3(pose.scale));
  toScreen = glm::translate(toScreen, Vec3(-center, 0));
}

UiRect& UiComponent::GetRect() const {
  if (!rect_) rect_ = UiRect::Of(Object());
  return *rect_;
}

}  // namespace edgewise

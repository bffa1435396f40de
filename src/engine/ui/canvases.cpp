/*
 * Flattens the trees below the outermost canvases into one list, parents before children, and
 * sorts it by `sortOrder`. The state goes down the walk by value, so what an object changes
 * reaches its descendants but not its siblings. A new screen size or inset refits the outermost
 * canvases.
 */
#include "engine/ui/canvases.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/input/input.h"

namespace edgewise {
namespace {

Mat4 LocalMatrix(const SceneObject& object) {
  const Mat4 moved = glm::translate(Mat4(1), object.LocalPosition());
  return glm::scale(moved * glm::mat4_cast(object.LocalRotation()), object.LocalScale());
}

}  // namespace

Canvases::Canvases() : screenSize_(Screen::Size()) {
  for (const Phase phase : {Phase::SceneLoad, Phase::Layout})
    Engine::Current().On(phase).Add(this, &Canvases::FollowScreen);
}

void Canvases::SetBottomInset(float pixels) {
  bottomInset_ = std::max(pixels, 0.f);
  RefitAll();
}

void Canvases::FollowScreen() {
  if (std::exchange(screenSize_, Screen::Size()) != Screen::Size()) RefitAll();
}

void Canvases::RefitAll() {
  running.ForEach([](Canvas& canvas) {
    if (canvas.IsOutermost()) canvas.Refit();
  });
}

const std::vector<UiNode>& Canvases::InDrawingOrder(Poses poses) {
  nodes_.clear();
  running.ForEach([&](Canvas& canvas) {
    if (!canvas.IsOutermost()) return;
    const Ref<SceneObject> parent = canvas.Object().Parent();
    Collect(canvas.Object(),
            {.toScreen = parent ? parent->WorldMatrix() : Mat4(1), .showsPoses = poses == Poses::Show});
  });
  const auto order = [](const UiNode& node) { return node.state.sortOrder; };
  // Stable, so that equal orders keep the order of the tree: 0, 5, 0 becomes 0, 0, 5 with both
  // zeros as they were.
  if (!std::ranges::is_sorted(nodes_, {}, order)) std::ranges::stable_sort(nodes_, {}, order);
  return nodes_;
}

void Canvases::Collect(SceneObject& object, UiState state) {
  state.toScreen *= LocalMatrix(object);
  if (state.awaited == &object) state.Apply(state.awaitedPose, object.Get<UiRect>()->Bounds().Center());
  ForEachRunning<UiComponent>(object, [&](const UiComponent& component) { component.Modify(state); });
  // Leaving before the children hides everything below a faded object too.
  if (state.alpha <= 0) return;
  nodes_.push_back({&object, state});
  for (SceneObject* child : object.Children()) {
    if (child->IsActiveSelf()) Collect(*child, state);
  }
}

Rect BoundsOnScreen(Rect local, const Mat4& toScreen) {
  const Vec2 center = toScreen * Vec4(local.Center(), 0, 1), half = local.Size() / 2.f;
  // Adding the absolute reach of both axes holds under a turn: a half size of (2, 1) turned by 90
  // degrees reaches (0, 2) + (1, 0) = (1, 2).
  const Vec2 reach = glm::abs(Vec2(toScreen[0]) * half.x) + glm::abs(Vec2(toScreen[1]) * half.y);
  return {center - reach, center + reach};
}

}  // namespace edgewise

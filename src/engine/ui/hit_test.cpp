/*
 * Finds what a tap reaches by listing the areas that catch taps back to front and searching that
 * list from its end. ReachableButtons looks for its points with the same search as HitTestUi, so
 * the two agree on what is covered. VisibleTexts goes through the nodes directly and needs no hit
 * areas.
 */
#include "engine/ui/hit_test.h"

#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvases.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace edgewise {
namespace {

/// Points tried along each side of a button whose centre is covered.
constexpr int kProbes = 16;

/// An area that catches taps.
struct Target {
  // Points into the list that Canvases keeps, so a target is good until InDrawingOrder runs again.
  const UiNode* node;
  const UiComponent* component;
  Rect area;

  bool Contains(Vec2 point) const {
    const UiState& state = node->state;
    const glm::mat2 axes(Vec2(state.toScreen[0]), Vec2(state.toScreen[1]));
    // An object scaled to nothing has no inverse and catches nothing. The clip is in screen
    // pixels, so it is compared before the point is transformed.
    if (glm::determinant(axes) == 0 || (state.clip && !state.clip->Contains(point))) return false;
    // Takes the point back into the object's space: with a scale of 2 and the origin at (100, 50),
    // pixel (120, 60) becomes (10, 5).
    return area.Contains(glm::inverse(axes) * (point - Vec2(state.toScreen[3])));
  }

  bool Covers(Rect part) const {
    // Four corners are enough, because both the transformed area and the clip are convex.
    return Contains(part.min) && Contains(part.max) && Contains({part.min.x, part.max.y}) &&
           Contains({part.max.x, part.min.y});
  }

  Ref<Control> Answerer() const {
    // The search ends at the nearest control. If that one is locked the answer is empty, and no
    // control further up gets the tap.
    const Ref<Control> control = node->object->GetInParents<Control>();
    return control && control->IsRunning() && control->interactable && node->state.isInteractable ? control
                                                                                                  : nullptr;
  }
};

const std::vector<UiNode>& Nodes() {
  return Canvases::Current().InDrawingOrder(Canvases::Poses::Ignore);
}

std::vector<Target> Targets() {
  std::vector<Target> targets;
  for (const UiNode& node : Nodes()) {
    if (!node.state.blocks) continue;
    ForEachRunning<UiComponent>(*node.object, [&](const UiComponent& component) {
      if (const auto area = component.HitArea()) targets.push_back({&node, &component, *area});
    });
  }
  return targets;
}

UiHit Hit(const std::vector<Target>& targets, Vec2 point) {
  for (auto target = targets.rbegin(); target != targets.rend(); ++target) {
    // The first match ends the search even without an answerer, which is how a locked button or a
    // plain backdrop stops taps.
    if (target->Contains(point)) return {target->node->object, target->Answerer()};
  }
  return {};
}

/// The part of the screen that an area of the node covers, if any.
std::optional<Rect> ShownPart(Rect area, const UiState& state) {
  const Rect screen{{}, Screen::Size()};
  const Rect part =
      Overlap(BoundsOnScreen(area, state.toScreen), Overlap(screen, state.clip.value_or(screen)));
  // Rectangles that merely touch overlap with a size of 0 and count as not shown.
  return part.Size().x > 0 && part.Size().y > 0 ? std::optional(part) : std::nullopt;
}

/// The whole pixel nearest to the middle of `area` at which a tap reaches the control.
std::optional<Vec2> FindOpening(const std::vector<Target>& targets, Ref<Control> control, Rect area) {
  const Vec2 center = glm::round(area.Center());
  if (Hit(targets, center).control == control) return center;
  std::optional<Vec2> best;
  for (int i = 0; i < kProbes * kProbes; ++i) {
    // Probes sit in the middle of their cells: along a side of 160 pixels that starts at 0, they
    // are at 5, 15 and so on up to 155.
    const Vec2 fraction = (Vec2(i % kProbes, i / kProbes) + 0.5f) / static_cast<float>(kProbes);
    const Vec2 point = glm::floor(area.min + area.Size() * fraction);
    // The distance is compared first because it costs far less than a search through the targets.
    if (best && glm::distance(point, center) >= glm::distance(*best, center)) continue;
    if (Hit(targets, point).control == control) best = point;
  }
  return best;
}

}  // namespace

UiHit HitTestUi(Vec2 point) {
  return Hit(Targets(), point);
}

std::vector<ReachableButton> ReachableButtons() {
  std::vector<ReachableButton> buttons;
  const std::vector<Target> targets = Targets();
  for (const Target& target : targets) {
    const Ref<Control> control = target.Answerer();
    // Passes over pictures and texts inside a button, whose answerer is another component, so that
    // the button is listed for its own area.
    if (control.Get() != target.component || !(control.As<Button>() || control.As<Toggle>())) continue;
    const auto area = ShownPart(target.area, target.node->state);
    // Saves probing each of the buttons behind a backdrop.
    const auto hidesIt = [&](const Target& other) {
      return other.Covers(*area) && other.Answerer() != control;
    };
    // `hidesIt` reads `area`, so the empty check must come first. Later elements of the vector lie
    // in front, hence the start just behind this one.
    if (!area || std::any_of(&target + 1, &targets.back() + 1, hidesIt)) continue;
    // The reported y counts from the top: in a screen 1280 high, 1000 becomes 280.
    if (const auto point = FindOpening(targets, control, *area))
      buttons.push_back({control, control->Object().Path(), {point->x, Screen::Height() - point->y}});
  }
  return buttons;
}

std::vector<std::string> VisibleTexts() {
  std::vector<std::string> texts;
  for (const UiNode& node : Nodes()) {
    ForEachRunning<Text>(*node.object, [&](const Text& text) {
      // Tests the clip and the screen edges, not whether something in front covers the text.
      if (!text.GetText().empty() && text.color.a > 0 && ShownPart(text.GetRect().Bounds(), node.state))
        texts.push_back(text.GetText());
    });
  }
  return texts;
}

}  // namespace edgewise

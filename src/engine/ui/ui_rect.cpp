/*
 * Keeps each interface rectangle in step with the nearest one above it. Most setters store a value
 * and call Refresh, which works out the anchor span and anchor point from the parent's bounds,
 * then this rectangle's own bounds, and then goes on to the rectangles below. The anchored
 * position is not stored: it is the object's local position less anchorPoint, so anchorPoint must
 * not change without the object being moved along with it.
 */
#include "engine/ui/ui_rect.h"

#include "engine/scene/register.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace edgewise {
namespace {

// An axis whose two fractions are equal does not stretch: Top is a single point, while StretchTop
// runs from 0 to 1 along x and stays at 1 along y.
Rect AnchorsOf(Anchor anchor) {
  switch (anchor) {
    case Anchor::TopLeft: return {{0, 1}, {0, 1}};
    case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
    case Anchor::TopRight: return {{1, 1}, {1, 1}};
    case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
    case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
    case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
    case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
    case Anchor::BottomRight: return {{1, 0}, {1, 0}};
    case Anchor::StretchTop: return {{0, 1}, {1, 1}};
    case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
    case Anchor::StretchCenter: return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::StretchRight: return {{1, 0}, {1, 1}};
    case Anchor::Stretch:
    case Anchor::Screen: break;
  }
  return {{0, 0}, {1, 1}};
}

/// What content may say about a rectangle. They apply in this order, whatever order they are written in.
struct RectKeys {
  std::optional<Anchor> anchor;
  std::optional<Vec2> anchorMin, anchorMax, pivot, position, size;
  std::optional<Margins> margins;

  EDGEWISE_FIELDS(RectKeys, (), anchor, anchorMin, anchorMax, pivot, position, size, margins)
};

}  // namespace

void ReadValue(const ContentNode& node, Margins& margins) {
  const Vec4 edges = ReadAs<Vec4>(node);
  margins = {edges[0], edges[1], edges[2], edges[3]};
}

void ReadValue(const ContentNode& node, UiRect& rect) {
  const auto keys = ReadAs<RectKeys>(node);
  // The preset comes first because it sets the anchors, the pivot and the margins, which the keys
  // after it may then replace.
  if (keys.anchor) rect.SetAnchor(*keys.anchor);
  rect.SetAnchors(keys.anchorMin.value_or(rect.anchorMin), keys.anchorMax.value_or(rect.anchorMax));
  if (keys.pivot) rect.SetPivot(*keys.pivot);
  if (keys.position) rect.SetAnchoredPosition(*keys.position);
  if (keys.size) rect.SetSizeDelta(*keys.size);
  // Last, because along a stretched axis margins replace the position and the size delta just set.
  if (keys.margins) rect.SetMargins(*keys.margins);
}

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  Refresh();
}

void UiRect::SetPivot(Vec2 fraction) {
  pivot = fraction;
  Refresh();
}

void UiRect::SetAnchor(Anchor anchor) {
  const Rect anchors = AnchorsOf(anchor);
  anchorMin = anchors.min;
  anchorMax = anchors.max;
  // The pivot lands on the anchors' middle, so TopLeft gets (0, 1) and an anchored position of
  // zero puts the corner in the parent's corner.
  pivot = anchors.Center();
  coversInset = anchor == Anchor::Screen;
  SetMargins({});
}

void UiRect::SetMargins(Margins margins) {
  // Margins inside an empty rectangle give the offsets directly. Left 10 and right 30 make the
  // edges 10 and -30, so the size delta is -40 and, with a pivot of 0.5, the position is -10.
  const Rect edges = margins.Inside({});
  Vec2 position = AnchoredPosition();
  for (int axis = 0; axis < 2; ++axis) {
    if (anchorMin[axis] == anchorMax[axis]) continue;
    sizeDelta[axis] = edges.Size()[axis];
    position[axis] = Lerp(edges.min[axis], edges.max[axis], pivot[axis]);
  }
  SetAnchoredPosition(position);
  Refresh();
}

Vec2 UiRect::AnchoredPosition() const {
  return Vec2(Object().LocalPosition()) - anchorPoint;
}

void UiRect::SetAnchoredPosition(Vec2 position) {
  Object().SetLocalPosition(Vec3(anchorPoint + position, Object().LocalPosition().z));
}

void UiRect::SetSizeDelta(Vec2 delta) {
  // The same size again ends here, with no refresh and no rearranging of siblings.
  if (std::exchange(sizeDelta, delta) == delta) return;
  Refresh();
  RearrangeSiblings();
}

std::array<Vec3, 4> UiRect::WorldCorners() const {
  const auto world = [this](float x, float y) { return Object().ToWorld({x, y, 0}); };
  const auto [min, max] = bounds;
  return {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)};
}

// An ancestor without a rectangle may have been moved, which nothing down here hears of.
void UiRect::OnEnable() {
  Refresh();
  RearrangeSiblings();
}

void UiRect::OnParentChanged(Keep keep) {
  if (keep == Keep::World && !Get<Canvas>()) {
    // Taken before FollowAnchors, which moves the object to keep its anchored position. Here the
    // place and the size are to stay, so the size delta makes up for the new span: a size of 100
    // under a span of 300 needs -200.
    const Vec3 position = Object().LocalPosition();
    const Vec2 size = Size();
    FollowAnchors();
    Object().SetLocalPosition(position);
    sizeDelta = size - anchorSpan;
  }
  Refresh();
  RearrangeSiblings();
}

void UiRect::Refresh() {
  const Ref<Canvas> canvas = Get<Canvas>();
  if (!canvas || !canvas->FitToScreen(*this)) FollowAnchors();
  const Vec2 size = anchorSpan + sizeDelta;
  // The pivot is the origin: a size of 100 by 40 with the pivot (0, 1) reaches from (0, -40) to
  // (100, 0).
  bounds = {-size * pivot, size * (1.f - pivot)};
  // Only after bounds is set, since the children read it through ParentBounds.
  RefreshBelow(Object());
  if (const auto layout = Get<UiLayout>()) layout->Arrange();
}

void UiRect::FollowAnchors() {
  const Rect parent = ParentBounds();
  // Must be read while anchorPoint still has its old value, or the object would not move with its
  // anchors.
  const Vec2 position = AnchoredPosition();
  anchorSpan = parent.Size() * (anchorMax - anchorMin);
  anchorPoint = parent.min + parent.Size() * anchorMin + anchorSpan * pivot;
  SetAnchoredPosition(position);
}

Rect UiRect::ParentBounds() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<UiRect> above = parent ? parent->GetInParents<UiRect>() : nullptr;
  // With nothing to hang from, the span is zero and the size delta is the whole size.
  if (!above) return {};
  Rect area = above->bounds;
  if (const Ref<Canvas> canvas = coversInset ? parent->GetInParents<Canvas>() : nullptr)
    area.min.y -= canvas->InsetUnits();
  return area;
}

// A child without a rectangle is passed through, because those below it still hang from this one.
// A child that has one carries on by itself in Refresh.
void UiRect::RefreshBelow(const SceneObject& object) {
  for (const SceneObject* child : object.Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    rect ? rect->Refresh() : RefreshBelow(*child);
  }
}

void UiRect::RearrangeSiblings() const {
  UiLayout::ArrangeAround(Object());
}

EDGEWISE_COMPONENT(UiRect)

}  // namespace edgewise

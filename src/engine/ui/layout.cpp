/*
 * Positions an object's active children in a row, a column or a grid. Arrange gathers the children
 * that have a rectangle and hands them, with the padded area, to the virtual Place; each version
 * of it measures the whole block, aligns that and sets the items down through PutAt. Place may
 * also resize items, and calls to Arrange made meanwhile are turned away by isArranging_.
 */
#include "engine/ui/layout.h"

#include "engine/scene/register.h"
#include "engine/ui/text.h"

namespace edgewise {
namespace {

// Starting one spacing below zero cancels the one added after the last item: widths 10 and 20 with
// spacing 5 give -5 + 15 + 25 = 35.
float Length(std::span<UiRect* const> items, int axis, float spacing) {
  float length = -spacing;
  for (const UiRect* item : items) length += item->Size()[axis] + spacing;
  return length;
}

/// The bottom left of something of that size, aligned in the area.
Vec2 Aligned(Vec2 size, Rect area, Vec2 align) {
  return area.min + (area.Size() - size) * align;
}

// Items without a Text keep their width and use up room; the texts shrink by one common share.
// With room 100, an icon of 20 and texts wanting 60 and 100, the share is 80 / 160, so they get 30
// and 50.
void FitTexts(std::span<UiRect* const> items, float room) {
  float wanted = 0;
  for (const UiRect* item : items) {
    const Ref<Text> text = item->Get<Text>();
    text ? wanted += text->PreferredWidth() : room -= item->Width();
  }
  const float share = wanted > 0 ? Clamp01(room / wanted) : 1;
  for (UiRect* item : items) {
    if (const Ref<Text> text = item->Get<Text>())
      item->SetSize({text->PreferredWidth() * share, item->Height()});
  }
}

}  // namespace

void UiLayout::Arrange() {
  // The exchange stands last, so that a call stopped by the first two tests does not leave the
  // flag set.
  if (!IsRunning() || !Object().IsActive() || std::exchange(isArranging_, true)) return;
  children_.assign(Object().Children().begin(), Object().Children().end());
  items_.clear();
  for (const SceneObject* child : children_) {
    if (const Ref<UiRect> item = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr)
      items_.push_back(item.Get());
  }
  // Place can count on at least one item; the clamp in GridLayout needs that, as its upper bound
  // is the count.
  if (!items_.empty()) Place(items_, padding.Inside(GetRect().Bounds()));
  isArranging_ = false;
}

void UiLayout::ArrangeAround(const SceneObject& child) {
  const Ref<SceneObject> parent = child.Parent();
  if (const Ref<UiLayout> layout = parent ? parent->Get<UiLayout>() : nullptr) layout->Arrange();
}

void UiLayout::OnLateUpdate() {
  if (!std::ranges::equal(children_, Object().Children())) Arrange();
}

// Moves the item's corner, not its origin: with bounds that start at (-50, -20), a corner wanted
// at (10, 10) gives the position (60, 30).
void UiLayout::PutAt(UiRect& item, Vec2 bottomLeft) {
  item.Object().SetLocalPosition(Vec3(bottomLeft - item.Bounds().min, 0));
}

void RowLayout::Place(std::span<UiRect* const> items, Rect area) const {
  if (fitsTexts) FitTexts(items, area.Size().x - spacing * (items.size() - 1));
  float x = Aligned(Vec2(Length(items, 0, spacing)), area, align).x;
  for (UiRect* item : items) {
    PutAt(*item, {x, Aligned(item->Size(), area, align).y});
    x += item->Width() + spacing;
  }
}

void ColumnLayout::Place(std::span<UiRect* const> items, Rect area) const {
  const float height = Length(items, 1, spacing);
  float top = Aligned(Vec2(height), area, align).y + height;
  for (UiRect* item : items) {
    PutAt(*item, {Aligned(item->Size(), area, align).x, top - item->Height()});
    top -= item->Height() + spacing;
  }
}

void GridLayout::Place(std::span<UiRect* const> items, Rect area) const {
  const Vec2 step = glm::max(cellSize + spacing, Vec2(1));
  const int count = static_cast<int>(items.size());
  // The last cell needs no spacing after it, so one is added to the width: 320 wide with cells of
  // 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a column.
  const int fitting = static_cast<int>((area.Size().x + spacing.x) / step.x + 1e-3f);
  const int across = std::clamp(columns > 0 ? columns : fitting, 1, count);
  const int down = (count + across - 1) / across;
  const Vec2 origin = Aligned(Vec2(across, down) * step - spacing, area, align);
  for (int i = 0; i < count; ++i) {
    items[i]->SetSize(cellSize);
    // Rows fill from the top while y grows upwards, so with 3 rows the first item lies in row 2.
    PutAt(*items[i], origin + Vec2(i % across, down - 1 - i / across) * step);
  }
}

EDGEWISE_COMPONENT(RowLayout)
EDGEWISE_COMPONENT(ColumnLayout)
EDGEWISE_COMPONENT(GridLayout)

}  // namespace edgewise

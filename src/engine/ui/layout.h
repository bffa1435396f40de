#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_component.h"

namespace edgewise {

/// Places its object's active children, in their order. It does so at once when one of them appears, goes
/// or changes its size, and by the end of the frame when they are reordered; in between they may be moved.
class UiLayout : public UiComponent {
 public:
  Margins padding;
  /// Where the children lie in the room that is left over: (0, 0) is the bottom left, (1, 1) the top right.
  Vec2 align{0.5f};

  void Arrange();
  /// Lets the layout that places `child`, if there is one, know that it changed.
  static void ArrangeAround(const SceneObject& child);

 protected:
  virtual void Place(std::span<UiRect* const> items, Rect area) const = 0;
  static void PutAt(UiRect& item, Vec2 bottomLeft);

 private:
  void OnEnable() override { Arrange(); }
  void OnLateUpdate() override;

  std::vector<const SceneObject*> children_;  ///< As last arranged; only ever compared.
  std::vector<UiRect*> items_;
  bool isArranging_ = false;

  EDGEWISE_FIELDS(UiLayout, (UiComponent), padding, align)
};

/// Left to right.
class RowLayout : public UiLayout {
 public:
  float spacing = 0;
  /// Makes each child with a Text as wide as its text, or as the room allows: an icon and a label then
  /// stay centred together.
  bool fitsTexts = false;

 private:
  void Place(std::span<UiRect* const> items, Rect area) const override;

  EDGEWISE_FIELDS(RowLayout, (UiLayout), spacing, fitsTexts)
};

/// Top to bottom.
class ColumnLayout : public UiLayout {
 public:
  float spacing = 0;

 private:
  void Place(std::span<UiRect* const> items, Rect area) const override;

  EDGEWISE_FIELDS(ColumnLayout, (UiLayout), spacing)
};

/// Rows of equal cells from the top left; each child gets the cell's size.
class GridLayout : public UiLayout {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// 0 for as many as fit.
  int columns = 0;

 private:
  void Place(std::span<UiRect* const> items, Rect area) const override;

  EDGEWISE_FIELDS(GridLayout, (UiLayout), cellSize, spacing, columns)
};

}  // namespace edgewise

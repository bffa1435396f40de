#pragma once

#include <optional>
#include <string>

#include "engine/render/text_layout.h"
#include "engine/ui/graphic.h"

namespace edgewise {

/// Outlined text in a rectangle, which it shrinks to fit unless told otherwise. It is only set into lines
/// when it is drawn, so changing it every frame is cheap.
class Text : public Graphic, public TextFormat {
 public:
  Text() { shrinkToFit = true; }

  /// As in TextPaint.
  float outline = TextPaint().outline;
  Color outlineColor = TextPaint().outlineColor;
  Vec2 shadow = TextPaint().shadow;
  Color shadowColor = TextPaint().shadowColor;

  const std::string& GetText() const { return text; }
  void SetText(std::string newText);
  /// The width of its longest line at full size, with the outline.
  float PreferredWidth() const;

  void Draw(QuadBatch& batch, const UiState& state) const override;

 private:
  struct Typeset {
    TextFormat format;
    Rect box;
    TextLayout layout;
  };

  std::string text;
  mutable std::optional<Typeset> typeset_;

  EDGEWISE_FIELDS(Text, (Graphic, TextFormat), text, outline, outlineColor, shadow, shadowColor)
};

}  // namespace edgewise

#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/content/fields.h"
#include "engine/render/font.h"
#include "engine/render/quad_batch.h"

namespace edgewise {

enum class TextAlign { Left, Center, Right };
EDGEWISE_ENUM(TextAlign, Left, Center, Right)
enum class TextVerticalAlign { Top, Middle, Bottom };
EDGEWISE_ENUM(TextVerticalAlign, Top, Middle, Bottom)

/// What decides where the letters go.
struct TextFormat {
  Asset<Font> font;  ///< Null is the default font.
  float size = 40;   ///< Of an em, in the box's units.
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;
  /// Gets smaller, down to `minSize`, until it fits the box.
  bool shrinkToFit = false;
  float minSize = 0;
  float lineSpacing = 1.1f;     ///< In ems.
  float letterSpacing = 0.02f;  ///< In ems; leaves room for an outline.
  /// Reads <color=#rrggbb>...</color>.
  bool richText = true;

  bool operator==(const TextFormat&) const = default;
  EDGEWISE_FIELDS(TextFormat, (), font, size, align, verticalAlign, wrap, shrinkToFit, minSize, lineSpacing,
                  letterSpacing, richText)
};

/// How the letters are painted. Lengths are in ems. The alpha of `color` fades outline and shadow too.
struct TextPaint {
  Color color;
  float outline = 0.1f;  ///< At most 0.18.
  Color outlineColor = Color::FromBytes(0x1d, 0x1f, 0x4a);
  Vec2 shadow{0, -0.06f};  ///< Zero for none.
  Color shadowColor = Color::FromBytes(0x1d, 0x1f, 0x4a);

  EDGEWISE_FIELDS(TextPaint, (), color, outline, outlineColor, shadow, shadowColor)
};

/// The letters that the text shows in this format, in order; colour tags are left out where the format reads
/// them.
std::vector<char32_t> LettersIn(std::string_view text, const TextFormat& format);

/// UTF-8 text set into a box, y up. It needs no graphics; keep it until the text, format or box changes.
/// A line's capitals are centred in its height, so a label sits in the middle of a button.
class TextLayout {
 public:
  TextLayout() = default;
  /// A box without width or height sets no limit that way, and is only aligned to.
  TextLayout(std::string_view text, const TextFormat& format, Rect box = {});

  /// What the lines cover.
  Rect Extent() const { return extent_; }
  /// After shrinking.
  float FontSize() const { return fontSize_; }
  int LineCount() const { return lineCount_; }

  /// Through the batch's transform, in the plane z = 0.
  void Draw(QuadBatch& batch, const TextPaint& paint) const;

  struct Letter {
    char32_t code;
    std::optional<Color> color;
    Vec2 pen{};
  };

 private:
  void DrawLayer(QuadBatch& batch, Color color, float growth, Vec2 offset, bool usesTags) const;

  Asset<Font> font_;
  std::vector<Letter> letters_;
  Rect extent_;
  float fontSize_ = 0;
  int lineCount_ = 0;
};

}  // namespace edgewise

/*
 * Measures and draws a text, and keeps the typeset lines between frames. Draw sets them again when
 * they are missing or when the format or the box differs from the one they were made with.
 */
#include "engine/ui/text.h"

#include "engine/scene/register.h"
#include "engine/ui/layout.h"

namespace edgewise {
namespace {

Color Greyed(Color color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

void Text::SetText(std::string newText) {
  if (newText == text) return;
  text = std::move(newText);
  // Draw compares only format and box, so a change of the words has to drop the lines here.
  typeset_.reset();
  UiLayout::ArrangeAround(Object());
}

float Text::PreferredWidth() const {
  // The outline is a share of the size and adds to both sides: 0.1 at size 40 makes the text 8
  // wider.
  return text.empty() ? 0 : std::ceil(TextLayout(text, *this).Extent().Size().x + 2 * outline * size);
}

void Text::Draw(QuadBatch& batch, const UiState& state) const {
  const Rect box = Margins{.left = outline * size, .right = outline * size}.Inside(GetRect().Bounds());
  const TextFormat& format = *this;
  if (!typeset_ || typeset_->format != format || typeset_->box != box)
    typeset_ = {format, box, TextLayout(text, format, box)};
  const Color faded = color.WithAlpha(Clamp01(color.a) * state.alpha);
  typeset_->layout.Draw(batch,
                        {state.isGrey ? Greyed(faded) : faded, outline, outlineColor, shadow, shadowColor});
}

EDGEWISE_COMPONENT(Text, SetText, SetAlpha)

}  // namespace edgewise

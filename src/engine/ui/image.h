#pragma once

#include <string_view>

#include "engine/ui/graphic.h"

namespace edgewise {

enum class ImageFit {
  Stretch,     ///< In nine slices when settings/ImageBorders.json gives the sprite borders.
  KeepAspect,  ///< As large as fits inside.
  Cover        ///< As small as covers it, with the rest cut off.
};
EDGEWISE_ENUM(ImageFit, Stretch, KeepAspect, Cover)

/// From the left, from the bottom, or clockwise from the top.
enum class ImageFill { None, Horizontal, Vertical, Radial };
EDGEWISE_ENUM(ImageFill, None, Horizontal, Vertical, Radial)

/// A picture tinted by its colour, or that colour alone.
class Image : public Graphic {
 public:
  /// May be a render target, or null.
  Asset<Texture> sprite;
  ImageFit fit = ImageFit::Stretch;
  /// The size at which the borders of a nine-slice sprite are drawn.
  float borderScale = 1;
  /// A nine-slice sprite gets shorter and keeps both its ends; any other is cut off.
  ImageFill fill = ImageFill::None;
  /// Counts as clamped to 0..1.
  float fillAmount = 1;
  bool fillReversed = false;
  bool grey = false;
  bool additive = false;

  /// By its name, such as "icons/coin".
  void SetSprite(const std::string& name) { sprite = LoadAsset<Texture>(name); }
  /// Gives the rectangle the sprite's own size; does nothing without one.
  void SetNativeSize();

  void Draw(QuadBatch& batch, const UiState& state) const override;

  EDGEWISE_FIELDS(Image, (Graphic), sprite, fit, borderScale, fill, fillAmount, fillReversed, grey, additive)
};

}  // namespace edgewise

#pragma once

#include <vector>

#include "engine/render/font.h"
#include "engine/render/quad_batch.h"

namespace edgewise {

/// Draws the graphics and the particle systems below every canvas.
///
/// After a scene has loaded, it also packs into the atlas what the scene and its templates will draw there,
/// shown or not yet (the pictures of images, sprites and particles, the letters of texts and the digits), a
/// few in each drawn frame, so that a screen's or an effect's first frame finds them there instead of
/// decoding and packing them all at once. A run that draws nothing packs nothing.
class UiPainter : public Tracked {
 public:
  static constexpr int kPlacedAheadPerFrame = 2;

  UiPainter();

 private:
  /// A picture, or a letter whose distance field is made only when its turn comes.
  struct Ahead {
    Asset<Texture> picture;
    Asset<Font> font;
    char32_t letter = 0;
  };

  void Draw(QuadBatch& batch);
  void CollectHidden();
  void PlaceSomeAhead();

  bool isCollectDue_ = true;
  /// Taken from the back.
  std::vector<Ahead> ahead_;
};

}  // namespace edgewise

#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

/// A filled image with an optional percentage.
class UIProgressBar final : public Component {
 public:
  /// The fill is clamped to 0..1, the text is not.
  void SetPercent(float newPercent);
  /// Animated from the previous value, which takes no notice of `inverse`.
  void SetPercent(float newPercent, float animDuration, float delay, Action callback = {});
  void SetText(float shownPercent);

  Ref<Image> image;
  Ref<Text> progressText;
  float percent = 0.5f;
  /// The fill shows what remains.
  bool inverse = false;

  EDGEWISE_FIELDS(UIProgressBar, (Component), image, progressText, percent, inverse)
};

}  // namespace edgewise

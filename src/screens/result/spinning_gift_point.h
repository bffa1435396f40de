#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

/// A milestone on the star meter.
class SpinningGiftPoint final : public Component {
 public:
  void InitData(int starTarget);
  /// Celebrates, and then asks for the lucky wheel.
  void Claim();

  Ref<Image> spin;
  /// Covers `spin` until it is claimed.
  Ref<Image> spinMask;
  Ref<Image> star;
  Ref<Text> txtStar;
  Ref<ParticleSystem> fxShow;

  EDGEWISE_FIELDS(SpinningGiftPoint, (Component), spin, spinMask, star, txtStar, fxShow)
};

}  // namespace edgewise

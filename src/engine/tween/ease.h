#pragma once

#include "engine/content/fields.h"

namespace edgewise {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InExpo,
  OutExpo,
  InOutExpo,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce
};
EDGEWISE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic,
              InOutCubic, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic,
              InOutElastic, InBounce, OutBounce, InOutBounce)

/// Progress after the fraction `t` of the time: exactly 0 up to the start, exactly 1 from the end.
float Evaluate(Ease ease, float t);

}  // namespace edgewise

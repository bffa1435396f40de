#pragma once

#include <array>

#include "engine/ui/image.h"

namespace edgewise {

/// A number from 0 to 99, drawn with pictures of digits.
class NumberBySprite final : public Component {
 public:
  void UpdateNumber(int number);

  std::array<Asset<Texture>, 10> numberSprite;
  Ref<Image> number1, number2;

  EDGEWISE_FIELDS(NumberBySprite, (Component), numberSprite, number1, number2)
};

/// "1 HIT", "2 HITS".
class HitCounter final : public Component {
 public:
  void UpdateHit(int hitNum);

  Ref<NumberBySprite> number;
  Ref<Image> hit, hits;

  EDGEWISE_FIELDS(HitCounter, (Component), number, hit, hits)
};

}  // namespace edgewise

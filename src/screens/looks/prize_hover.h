#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// Springs a prize into view whenever it appears, and then keeps it bobbing and turning to and fro about its
/// parent's origin, in real time.
class PrizeHover final : public Component {
 public:
  float period = 4, height = 0.05f, degrees = 18;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  EDGEWISE_FIELDS(PrizeHover, (Component), period, height, degrees)
};

}  // namespace edgewise

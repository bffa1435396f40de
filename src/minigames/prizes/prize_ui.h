#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/text.h"

namespace edgewise {

/// Coins that rise from a point of the world, on a pooled object below a canvas. When the rise ends it calls
/// `credit`, once, and hides. A copy that is run again in mid-rise credits its earlier coins first.
/// templates/prizes/ has a plain one and one for combos.
class PrizeUI final : public Component {
 public:
  void Run(Vec3 position, std::int64_t amount, Action credit);
  void RunWithInfo(Vec3 position, const std::string& info, std::int64_t comboGold, Action credit);
  void RunWithCircleBatlle(Vec3 position, std::int64_t amount, Action credit);

  Ref<UiRect> rectTrans;
  Ref<Text> prizeTxt, infoTxt;

 private:
  void PlaceOver(Vec3 position);

  Tween rise_;

  EDGEWISE_FIELDS(PrizeUI, (Component), rectTrans, prizeTxt, infoTxt)
};

}  // namespace edgewise

/*
 * Shows coins rising from a place in the world and credits them when the rise is over. RunWithInfo
 * and RunWithCircleBatlle set a text or the scale and then go through Run, which places the label
 * and starts the tween.
 */
#include "minigames/prizes/prize_ui.h"

#include "core/helpers/number_ext.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"

namespace edgewise {

EDGEWISE_COMPONENT(PrizeUI)

void PrizeUI::Run(Vec3 position, std::int64_t amount, Action credit) {
  constexpr float kRise = 100, kRiseTime = 0.75f;
  constexpr int kDigits = 2, kDecimals = 2;
  // Completing the old rise runs its handler, which credits and then hides the object. It
  // therefore has to come before the object is shown again.
  rise_.Complete();
  Object().SetActive(true);
  prizeTxt->SetText(NumberExt::ToShortString(amount, kDigits, kDecimals, ","));
  PlaceOver(position);
  rise_ = AnchoredMoveTo(*rectTrans, Axis::Y, rectTrans->AnchoredPosition().y + kRise, kRiseTime)
              .OnComplete(this, [this, credit = std::move(credit)] {
                credit();
                Object().SetActive(false);
              });
}

void PrizeUI::RunWithInfo(Vec3 position, const std::string& info, std::int64_t comboGold, Action credit) {
  infoTxt->SetText(info);
  Run(position, comboGold, std::move(credit));
}

void PrizeUI::RunWithCircleBatlle(Vec3 position, std::int64_t amount, Action credit) {
  Object().SetLocalScale(1);
  Run(position, amount, std::move(credit));
}

// Kept on the screen, so that a prize won at its edge can still be read.
void PrizeUI::PlaceOver(Vec3 position) {
  // Half the label's size on screen is the margin: one 200 wide on a screen 1080 wide keeps its
  // centre between 100 and 980. The label must fit the screen, or the limits cross.
  const Vec2 half = rectTrans->Size() * Vec2(Object().WorldScale()) / 2.f;
  const Vec2 point = Camera::Main()->WorldToScreenPoint(position);
  Object().SetPosition(Vec3(glm::clamp(point, half, Screen::Size() - half), 0));
}

}  // namespace edgewise

/*
 * Draws the hit count with pictures of digits and picks the singular or plural word beside it.
 */
#include "screens/hud/hit_counter.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(NumberBySprite)
EDGEWISE_COMPONENT(HitCounter)

void NumberBySprite::UpdateNumber(int number) {
  constexpr float kSwollen = 1.2f, kSwellTime = 0.5f;
  KillTweens(Object());
  // The number rests at 1.2 after swelling, so without this reset the next hit would show no
  // growth.
  Object().SetLocalScale(1);
  ScaleTo(Object(), kSwollen, kSwellTime).SetEase(Ease::OutBounce);

  number = std::clamp(number, 0, 99);
  const bool hasTens = number >= 10;
  // 42 puts 4 in number1 and 2 in number2. A 7 goes into number1 alone, and 120 is drawn as 99.
  number1->sprite = numberSprite[hasTens ? number / 10 : number];
  number2->sprite = numberSprite[number % 10];
  number2->Object().SetActive(hasTens);
  number1->SetNativeSize();
  number2->SetNativeSize();
}

void HitCounter::UpdateHit(int hitNum) {
  hit->Object().SetActive(hitNum == 1);
  hits->Object().SetActive(hitNum > 1);
  number->UpdateNumber(hitNum);
}

}  // namespace edgewise

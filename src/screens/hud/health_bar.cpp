/*
 * Animates one fighter's health with four image layers and a figure. The health held changes at
 * once, and the layers and the figure follow it by jumps or tweens. StopFilling ends the running
 * fills before a change, while the tint blend has its own handle and outlives them.
 */
#include "screens/hud/health_bar.h"

#include "engine/ui/ui_tweens.h"
#include "screens/rewards/figures.h"

namespace edgewise {
namespace {

constexpr float kFillTime = 1;

// Finds the first bound that is not below the fraction, so the bounds are inclusive: 0.41 gives
// band 1, 0.5 gives 2, and a value above 0.81 gives 3.
int TintBand(float fraction) {
  constexpr std::array kUpTo{0.19f, 0.41f, 0.81f};
  return static_cast<int>(std::ranges::lower_bound(kUpTo, fraction) - kUpTo.begin());
}

}  // namespace

void HealthBar::StopFilling() {
  // The main bar also carries the tint blend, so its fill is killed by handle. Killing by object,
  // as for the others, would stop the blend too.
  mainFill_.Kill();
  KillTweens(parts_.figure->Object());
  KillTweens(parts_.buffer->Object());
  KillTweens(parts_.flash->Object());
}

void HealthBar::SetLayers(float fraction) {
  for (const auto& layer : {parts_.main, parts_.buffer, parts_.increase, parts_.flash})
    layer->fillAmount = fraction;
}

void HealthBar::Reset(std::int64_t maximum, bool isDoingAnim) {
  StopFilling();
  tint_.Kill();
  current_ = maximum_ = maximum;
  parts_.main->color = parts_.tints.back();
  SetLayers(isDoingAnim ? 0 : 1);
  const auto show = [figure = parts_.figure](std::int64_t health) { figure->SetText(Figure(health)); };
  show(isDoingAnim ? 0 : maximum);
  if (!isDoingAnim) return;
  TweenValue(parts_.figure->Object(), std::int64_t{0}, maximum, kFillTime, show);
  // Only the main layer fills during the count-up. The others wait at 0 and jump to full when it
  // ends.
  mainFill_ = FillTo(*parts_.main, 1, kFillTime).OnComplete(parts_.main, [this] { SetLayers(1); });
}

void HealthBar::Damage(std::int64_t dame) {
  constexpr float kBufferLag = 0.5f;
  StopFilling();
  current_ = std::max<std::int64_t>(current_ - dame, 0);
  Retint();
  parts_.main->fillAmount = parts_.increase->fillAmount = Fraction();
  // The main bar has already dropped, and the buffer stays behind for half a second so that the
  // lost part remains visible.
  FillTo(*parts_.buffer, Fraction(), kFillTime).SetDelay(kBufferLag);
  parts_.flash->SetAlpha(1);
  FillTo(*parts_.flash, Fraction(), kFillTime);
  Jolt();
  parts_.figure->SetText(Figure(current_, ""));
}

void HealthBar::Jolt() {
  constexpr float kSwollen = 1.4f, kSwellTime = 0.1f, kSettleTime = 0.05f;
  SceneObject& frame = *parts_.main->Object().Parent();
  KillTweens(frame);
  // The flash disappears when the jolt ends, about 0.15 seconds after the blow, although its fill
  // tween lasts a second.
  Sequence(frame)
      .Append(ScaleTo(frame, Axis::Y, kSwollen, kSwellTime).SetEase(Ease::OutBack))
      .Append(ScaleTo(frame, Axis::Y, 1, kSettleTime).SetEase(Ease::OutBounce))
      .OnComplete(parts_.flash, [flash = parts_.flash] { flash->SetAlpha(0); });
}

void HealthBar::RiseTo(std::int64_t health) {
  StopFilling();
  // With 50 of 100 held, a rise to 140 ends at 100, and the figure counts from the old 50.
  const std::int64_t before = std::exchange(current_, std::min(health, maximum_));
  parts_.increase->fillAmount = parts_.flash->fillAmount = Fraction();
  FillTo(*parts_.buffer, Fraction(), kFillTime);
  mainFill_ = FillTo(*parts_.main, Fraction(), kFillTime);
  TweenValue(parts_.figure->Object(), before, current_, kFillTime,
             [figure = parts_.figure](std::int64_t shown) { figure->SetText(std::to_string(shown)); });
}

void HealthBar::Retint() {
  constexpr float kBlendTime = 0.6f;
  tint_.Kill();
  tint_ = ColorTo(*parts_.main, parts_.tints[TintBand(Fraction())], kBlendTime);
}

// From the health held, not from the fill: during the count-up of a level's start the fill is still on its
// way up, and a level bought then left the hero with a fraction of his health.
void HealthBar::SetMaximum(std::int64_t maximum) {
  StopFilling();
  const double held = static_cast<double>(current_) / static_cast<double>(maximum_);
  // Rounds down: 50 of 100 under a new maximum of 131 becomes 65.
  current_ = static_cast<std::int64_t>(held * static_cast<double>(maximum));
  maximum_ = maximum;
  SetLayers(Fraction());
  parts_.figure->SetText(Figure(current_, ""));
}

}  // namespace edgewise

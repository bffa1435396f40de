/*
 * Keeps a running total of stars and shows it as three image fills. Fill moves the total and
 * starts a short tween on the stars it touches; a tween that ends in a full star calls
 * OnStarFilled, and the last star leads to the closing sequence. InitBar has to run before the bar
 * is used again, since hasComplete stops further fills from being drawn.
 */
#include "screens/hud/star_bar.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "platform/log.h"

namespace edgewise {

static constexpr int kStars = StarBudget::kStars;

EDGEWISE_COMPONENT(StarBar)

void StarBar::InitBar() {
  currentPercent = 0;
  currentStar = 0;
  hasComplete = false;
  for (const Ref<Image>& slot : starSlotFill) {
    // A fill still running would write over the zero below and could still report a full star.
    KillTweens(slot->Object());
    slot->fillAmount = 0;
  }
}

// A fill that jumps ahead fills every star that it passes; one that falls back lowers the star it ends in.
void StarBar::Fill(float percent) {
  const float before = currentPercent;
  currentPercent = std::min<float>(before + percent, kStars);
  log::Error("Fill Percent: {}", currentPercent);
  if (hasComplete) return;
  if (percent < 0) return FillSlot(currentPercent <= 1 ? 0 : currentPercent <= 2 ? 1 : 2);
  // From 0.4 to 2.5 this fills slots 0, 1 and 2 to 1, 1 and 0.5.
  for (int slot = static_cast<int>(before); slot < currentPercent; ++slot) FillSlot(slot);
}

void StarBar::FillSlot(int slot) {
  constexpr float kFillTime = 0.05f;
  const float amount = std::min(currentPercent - static_cast<float>(slot), 1.f);
  KillTweens(starSlotFill[slot]->Object());
  const Tween fill = FillTo(*starSlotFill[slot], amount, kFillTime);
  if (amount == 1) fill.OnComplete(this, [this, slot] { OnStarFilled(slot); });
}

void StarBar::OnStarFilled(int slot) {
  sfxSound->Play("GetStar");
  fillRoutine.Stop();
  if (slot == kStars - 1) return DoCompleteThreeStar();
  ShowStarFX(*starSlotFill[slot]);
}

void StarBar::DoCompleteThreeStar() {
  constexpr float kBeat = 0.1f, kPunch = 1.1f;
  currentStar = kStars;
  // Runs the finale once, however often it is asked for.
  if (std::exchange(hasComplete, true)) return;
  AfterReal(kBeat, [this] { sfxSound->Play("Beam"); });
  for (int i = 0; i < kStars; ++i) {
    const Ref<Image> slot = starSlotFill[i];
    FillTo(*slot, 1, kBeat).SetDelay(kBeat * i);
    PunchScale(*slot->Object().Parent(), Vec3(kPunch), kBeat).SetDelay(kBeat * i).OnComplete(this, [slot] {
      ShowStarFX(*slot);
    });
  }
}

int StarBar::GetCollectedStar() const {
  // 2.7 counts as 2 stars; currentStar matters only once the finale has set it to 3.
  return std::max(currentStar, static_cast<int>(currentPercent));
}

void StarBar::ShowStarFX(Image& image) {
  image.Object().GetInChildren<ParticleSystem>(Inactive::Include)->Restart();
}

Routine StarBar::FillAnim(Ref<Image> image) {
  constexpr float kDip = 0.02f, kStep = 0.02f;
  while (image->fillAmount < 1) {
    image->fillAmount -= kDip;
    co_await Seconds(kStep);
    image->fillAmount += kDip;
    co_await Seconds(kStep);
  }
}

}  // namespace edgewise

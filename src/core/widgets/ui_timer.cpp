/*
 * Draws a timer's countdown as text, bars and a start button. Each tick first lets the timer
 * notice its end and then redraws, and a start of the timer redraws too, so the display holds no
 * time of its own.
 */
#include "core/widgets/ui_timer.h"

#include "core/helpers/helper.h"
#include "core/timers/tick_timer.h"
#include "engine/base/date_time.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UITimer, UpdateUI, OnTimerEnded)

void UITimer::OnCreate() {
  if (startButton) {
    startButton->onClick.Add(this, [this] {
      if (Timer) Timer->Start();
    });
  }
  if (timerId != -1) SetTimer(UserTimer::Ins()->FindOrCreate(timerId));
}

void UITimer::OnEnable() {
  Get<TickTimer>()->onTick.Add(this, &UITimer::OnTick);
}

void UITimer::OnDisable() {
  if (const auto ticker = Get<TickTimer>()) ticker->onTick.Remove(this);
}

void UITimer::SetTimer(Ref<edgewise::Timer> timer) {
  // Taken off the old timer first, so that its starts no longer redraw a countdown that shows
  // another one.
  if (Timer) Timer->OnStart.Remove(this);
  if (!timer) return;
  Timer = timer;
  Timer->OnStart.Add(this, [this] {
    onStart();
    UpdateUI();
  });
}

void UITimer::OnTick() {
  if (Timer) Timer->CheckEnd();
  UpdateUI();
}

void UITimer::UpdateUI() {
  if (!Timer) return;
  const TimerConfig& config = Timer->Config();
  const std::int64_t remaining = std::max<std::int64_t>(RemainingTime(), 0), duration = config.duration;
  const std::int64_t maxDuration = config.expandable ? config.maxDuration : duration;
  const auto share = [&](std::int64_t seconds) {
    return maxDuration > 0 ? static_cast<float>(seconds) / maxDuration : 0;
  };

  timeText->SetText(Helper::ToHourFormat(remaining) + "s");
  // IsFinished compares ticks, not whole seconds: with half a second left the text reads zero but
  // stays visible.
  timeText->Object().SetActive(!IsFinished());
  if (finishedText) finishedText->Object().SetActive(IsFinished());
  // An expandable timer can be started while it runs, as long as another full duration stays below
  // the maximum. With a duration of 60 and a maximum of 180, the button works at 100 remaining
  // (160) but not at 120 (180).
  if (startButton)
    startButton->interactable =
        IsActive && (config.expandable ? remaining + duration < maxDuration : IsFinished());
  if (progressBar) progressBar->SetPercent(share(inverse ? remaining : duration - remaining));
  // Previews the time after one more start: 30 remaining plus 60, out of 180, fills half. Without
  // room to expand, both limits are equal and the bar is left alone.
  if (bufferProgressBar && duration < maxDuration) bufferProgressBar->SetPercent(share(remaining + duration));
}

}  // namespace edgewise

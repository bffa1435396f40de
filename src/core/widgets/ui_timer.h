#pragma once

#include "core/timers/timer.h"
#include "core/widgets/ui_progress_bar.h"
#include "engine/ui/button.h"
#include "platform/clock.h"

namespace edgewise {

/// The countdown of one timer, redrawn by the TickTimer on the same object. Only `timeText` is required.
class UITimer final : public Component {
 public:
  void SetTimer(Ref<edgewise::Timer> timer);
  void UpdateUI();
  void OnTimerEnded() { UpdateUI(); }
  bool IsFinished() const { return Timer->RemainingTime() <= 0; }
  /// Whole seconds; negative after the end.
  std::int64_t RemainingTime() const { return Timer->RemainingTime() / platform::kTicksPerSecond; }

  /// The timer to bind when created, or -1.
  int timerId = -1;
  Ref<Text> finishedText, timeText;
  Ref<Button> startButton;
  Ref<UIProgressBar> progressBar, bufferProgressBar;
  /// The bar shows the time that remains, not the time that has passed.
  bool inverse = false;
  Event<> onStart;
  /// Whether the start button may be enabled at all.
  bool IsActive = true;
  Ref<edgewise::Timer> Timer;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTick();

  EDGEWISE_FIELDS(UITimer, (Component), timerId, finishedText, timeText, startButton, progressBar,
                  bufferProgressBar, inverse, onStart)
};

}  // namespace edgewise

/*
 * Keeps a cool-down as an end time in ticks and a started flag, so nothing has to count down
 * between calls. Start sets the end, by default from the configuration found by id; CheckEnd
 * compares it with the clock and passes on to Stop. The user record owns the timers and, on
 * loading, adds one for each configured id that lacks it.
 */
#include "core/timers/timer.h"

#include "core/records/define_record.h"
#include "core/singletons/define_settings.h"

namespace edgewise {

static void ReadValue(const ContentNode& node, std::unique_ptr<Timer>& timer) {
  timer = std::make_unique<Timer>(ReadAs<Timer>(node));
}

static void WriteValue(JsonSlot slot, const std::unique_ptr<Timer>& timer) {
  slot.json = ToJson(*timer);
}

EDGEWISE_SETTINGS(TimerSetting)
EDGEWISE_RECORD(UserTimer)

const TimerConfig& Timer::Config() const {
  const TimerConfig* config = TimerSetting::Ins().Find(Id);
  if (!config) throw std::out_of_range("no timer is configured with the id " + std::to_string(Id));
  return *config;
}

std::int64_t Timer::RemainingTime() const {
  return EndTime - DateTime::Now().ticks;
}

void Timer::Start() {
  Start(static_cast<float>(Config().duration));
}

void Timer::Start(float duration) {
  const bool isExpandable = Config().expandable;
  if (Started && !isExpandable) return;
  // Must run before EndTime changes, since Finished reads it. An expandable timer that was started
  // but is already past its end counts as a new start, not as an extension.
  const bool wasRunning = std::exchange(Started, true) && !Finished();
  const std::int64_t now = DateTime::Now().ticks;
  // With 30 s left, starting an expandable timer for 20.9 s makes it end 50 s from now; once its
  // end has passed, the new time counts from now.
  EndTime = (isExpandable ? std::max(EndTime, now) : now) + TimeSpan::FromSeconds(std::trunc(duration)).ticks;
  wasRunning ? OnExpand() : OnStart();
}

void Timer::Stop() {
  Started = false;
  EndTime = DateTime::Now().ticks;
  OnEnded();
}

void Timer::CheckEnd() {
  // A timer that was not started has an EndTime of 0 and so reads as finished; the flag keeps
  // OnEnded from being raised for it.
  if (Started && Finished()) Stop();
}

Ref<Timer> UserTimer::FindOrCreate(int timerId) {
  if (const auto* stored = FindBy(timers, &Timer::Id, timerId)) return stored->get();
  const TimerConfig* config = TimerSetting::Ins().Find(timerId);
  // The result points at the Timer itself, which stays in place when the vector of owners grows.
  return config ? timers.emplace_back(std::make_unique<Timer>(*config)).get() : nullptr;
}

Ref<Timer> UserTimer::FindOrCreate(std::string_view name) {
  const TimerConfig* config = TimerSetting::Ins().FindByName(name);
  return config ? FindOrCreate(config->id) : nullptr;
}

void UserTimer::OnLoad() {
  for (const TimerConfig& config : TimerSetting::Ins().timers) FindOrCreate(config.id);
}

}  // namespace edgewise

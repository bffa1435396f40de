#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/records/user_data.h"
#include "core/settings/base_data.h"
#include "core/singletons/singleton_script_object.h"
#include "engine/base/signal.h"

namespace edgewise {

struct TimerConfig {
  TimerConfig() = default;
  explicit TimerConfig(std::string timerName) : id(NewRecordId()), name(std::move(timerName)) {}

  int id = 0;
  std::string name;
  /// Seconds.
  std::int64_t duration = 20;
  bool autoActive = true;
  /// A start while it runs adds time, instead of being ignored.
  bool expandable = false;
  /// The most seconds that the timer widget lets an expandable timer reach.
  std::int64_t maxDuration = 0;

  EDGEWISE_FIELDS(TimerConfig, (), id, name, duration, autoActive, expandable, maxDuration)
};

struct TimerSetting : SingletonScriptObject<TimerSetting> {
  const TimerConfig* Find(int id) const { return FindBy(timers, &TimerConfig::id, id); }
  const TimerConfig* FindByName(std::string_view name) const {
    return FindBy(timers, &TimerConfig::name, name);
  }

  std::vector<TimerConfig> timers;

  EDGEWISE_FIELDS(TimerSetting, (), timers)
};

/// A cool-down on the local wall clock, which runs on while the app is closed. It ends only when someone
/// calls CheckEnd, and does not save itself.
class Timer : public Tracked {
 public:
  Timer() = default;
  explicit Timer(const TimerConfig& config) : Id(config.id) {}

  /// Throws when the configuration was removed.
  const TimerConfig& Config() const;
  bool Finished() const { return RemainingTime() < 0; }
  /// In ticks; negative once the end has passed.
  std::int64_t RemainingTime() const;

  void Start();
  /// Only whole seconds count.
  void Start(float duration);
  void Stop();
  void CheckEnd();

  int Id = 0;
  /// Local ticks.
  std::int64_t EndTime = 0;
  bool Started = false;
  Signal<> OnStart, OnEnded, OnExpand;

  EDGEWISE_FIELDS(Timer, (), Id, EndTime, Started)
};

/// The player's timers: one for each that is configured.
class UserTimer final : public UserRecord<UserTimer> {
 public:
  /// Empty when no such timer is stored or configured.
  Ref<Timer> FindOrCreate(int timerId);
  Ref<Timer> FindOrCreate(std::string_view name);

  void OnLoad() override;

  std::vector<std::unique_ptr<Timer>> timers;

  EDGEWISE_FIELDS(UserTimer, (), timers)
};

}  // namespace edgewise

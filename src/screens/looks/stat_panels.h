#pragma once

#include "engine/ui/text.h"

namespace edgewise {

/// The hero's health and damage, each as it was and as it will be.
class StatPanels final : public Component {
 public:
  struct Levels {
    /// The hero's, as they are saved now.
    static Levels Saved();
    Levels Raised() const { return {health + 1, power + 1}; }

    int health = 1, power = 1;
  };

  /// Writes the stats at these levels on both sides, and calls off a count that is under way.
  void Reset(Levels levels);
  /// After a short pause, counts the new side up to the stats at these levels. It takes real time, and ends
  /// unfinished when the panels are hidden.
  void CountUp(Levels levels, Action onDone);

  Ref<Text> txtCurrentHP, txtNextHP, txtCurrentPower, txtNextPower;

 private:
  void OnDisable() override { KillTweens(this); }
  Tween Count(Ref<Text> label, std::int64_t from, std::int64_t to);

  Levels before_;

  EDGEWISE_FIELDS(StatPanels, (Component), txtCurrentHP, txtNextHP, txtCurrentPower, txtNextPower)
};

}  // namespace edgewise

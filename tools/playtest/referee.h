#pragma once

#include "playtest/driver.h"

namespace edgewise::playtest {

/// Reports as a fault what a game can do wrong and still play on: a level that goes back, a result paid
/// twice or never, views on top of each other, and a clock left slowed or stopped.
class Referee : public Tracked {
 public:
  explicit Referee(Driver& driver);

  /// After every frame.
  void Look();

 private:
  /// A state that is fine in passing.
  struct Spell {
    int allowedFrames;
    int frames = 0;
    /// True once, when it has lasted too long.
    bool IsOverdue(bool holds) { return (frames = holds ? frames + 1 : 0) == allowedFrames; }
  };

  void OnLevelEnd();
  void OnResultPaid();

  Driver& driver_;
  /// The developer panel changes the level and the clock at will.
  const bool isCheating_;
  Spell overlap_{Driver::kFramesPerSecond}, slowClock_{5 * Driver::kFramesPerSecond};
  int level_;
  bool isResultUnpaid_;
};

}  // namespace edgewise::playtest

#pragma once

#include <deque>
#include <memory>

#include "engine/base/random.h"
#include "engine/ui/hit_test.h"
#include "playtest/driver.h"

namespace edgewise::playtest {

enum class BotKind { Careful, Careless, Monkey };

/// A player made of code. It may look at anything, but acts only through its finger. Its whims come from
/// a stream of its own, so they do not disturb the game's.
class Bot : public Tracked {
 public:
  Bot(Driver& driver, std::uint64_t seed) : driver_(driver), whim_(seed) {}

  /// Plays the bot's part in the next frame.
  void Act();

  /// Raised with the path of each button that it chooses to tap.
  Signal<const std::string&> onTap;

 protected:
  /// Called whenever the finger is free.
  virtual void Decide() = 0;

  // These queue up, a frame for each touch.
  void Tap(Vec2 position) { Drag(position, position, 0); }
  void Tap(const ReachableButton& button);
  void Drag(Vec2 from, Vec2 to, int frames) { Stroke({from, to}, frames); }
  /// From corner to corner without lifting the finger.
  void Stroke(const std::vector<Vec2>& corners, int framesPerLeg);
  void Wait(int frames);
  Vec2 Anywhere();

  Driver& driver_;
  RandomSource whim_;

 private:
  /// What to do in each of the next frames; empty for nothing.
  std::deque<Action> plan_;
};

std::unique_ptr<Bot> MakeCarefulBot(Driver& driver, std::uint64_t seed);
std::unique_ptr<Bot> MakeCarelessBot(Driver& driver, std::uint64_t seed);
std::unique_ptr<Bot> MakeMonkey(Driver& driver, std::uint64_t seed);

}  // namespace edgewise::playtest

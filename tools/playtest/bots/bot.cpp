/*
 * Plays a bot from a queue of one-frame actions: Act runs one per call and asks Decide for more
 * once the queue is empty.
 */
#include "playtest/bots/bot.h"

#include "engine/input/input.h"

namespace edgewise::playtest {

void Bot::Act() {
  if (plan_.empty()) Decide();
  // Deciding on nothing is allowed: the frame passes idle and Decide is asked again in the next.
  if (plan_.empty()) return;
  if (plan_.front()) plan_.front()();
  plan_.pop_front();
}

void Bot::Tap(const ReachableButton& button) {
  onTap(button.path);
  Tap(button.windowPosition);
}

// Needs at least one corner. Two corners at 10 frames per leg take 12 frames, with the press and
// the release; a tap takes 2.
void Bot::Stroke(const std::vector<Vec2>& corners, int framesPerLeg) {
  plan_.emplace_back([this, at = corners.front()] { driver_.Press(at); });
  for (std::size_t leg = 1; leg < corners.size(); ++leg) {
    for (int frame = 1; frame <= framesPerLeg; ++frame) {
      const Vec2 at = Lerp(corners[leg - 1], corners[leg], static_cast<float>(frame) / framesPerLeg);
      plan_.emplace_back([this, at] { driver_.Move(at); });
    }
  }
  plan_.emplace_back([this] { driver_.Release(); });
}

void Bot::Wait(int frames) {
  // The added entries are empty actions, which Act skips at one per frame.
  plan_.resize(plan_.size() + frames);
}

Vec2 Bot::Anywhere() {
  const float x = whim_.Float(0, Screen::Width() - 1);
  return {x, whim_.Float(0, Screen::Height() - 1)};
}

}  // namespace edgewise::playtest

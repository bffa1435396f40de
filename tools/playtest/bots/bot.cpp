#include "playtest/bots/bot.h"

#include "engine/input/input.h"

namespace edgewise::playtest {

void Bot::Act() {
  if (plan_.empty()) Decide();
  if (plan_.empty()) return;
  if (plan_.front()) plan_.front()();
  plan_.pop_front();
}

void Bot::Tap(const ReachableButton& button) {
  onTap(button.path);
  Tap(button.windowPosition);
}

void Bot::Drag(Vec2 from, Vec2 to, int frames) {
  plan_.emplace_back([this, from] { driver_.Press(from); });
  for (int frame = 1; frame <= frames; ++frame) {
    plan_.emplace_back([this, at = Lerp(from, to, static_cast<float>(frame) / frames)] { driver_.Move(at); });
  }
  plan_.emplace_back([this] { driver_.Release(); });
}

void Bot::Wait(int frames) {
  plan_.resize(plan_.size() + frames);
}

Vec2 Bot::Anywhere() {
  const float x = whim_.Float(0, Screen::Width() - 1);
  return {x, whim_.Float(0, Screen::Height() - 1)};
}

}  // namespace edgewise::playtest

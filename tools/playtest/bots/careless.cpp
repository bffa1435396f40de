#include "playtest/bots/bot.h"
#include "playtest/bots/buttons.h"
#include "playtest/bots/slicing.h"

namespace edgewise::playtest {
namespace {

/// Taps the bar at random moments, swipes blindly at the fruit, buys nothing and declines every offer.
class CarelessBot final : public Bot {
 public:
  using Bot::Bot;

 private:
  static constexpr int kShortestPause = 10, kLongestPause = 90;

  void Decide() override {
    const Buttons buttons;
    const ReachableButton* choice = buttons.WayOn();
    if (!choice) choice = buttons.Find({Buttons::kFight});
    if (!choice && IsSlicing()) return Swipe();
    if (choice) Tap(*choice);
    Wait(whim_.Int(kShortestPause, kLongestPause));
  }

  void Swipe() {
    constexpr int kSwipeFrames = 8;
    const Vec2 from = Anywhere();
    Drag(from, Anywhere(), kSwipeFrames);
    Wait(kShortestPause);
  }
};

}  // namespace

std::unique_ptr<Bot> MakeCarelessBot(Driver& driver, std::uint64_t seed) {
  return std::make_unique<CarelessBot>(driver, seed);
}

}  // namespace edgewise::playtest

#include "playtest/bots/bot.h"
#include "playtest/bots/buttons.h"

namespace edgewise::playtest {
namespace {

/// Taps, double-taps and drags anywhere at any time, while advertisements come and go and the app is paused.
class Monkey final : public Bot {
 public:
  using Bot::Bot;

 private:
  bool Chance(int percent) { return whim_.Int(0, 100) < percent; }

  void Decide() override {
    using platform::AdFill;
    constexpr AdFill kFills[] = {AdFill::Pay, AdFill::Pay, AdFill::Skip, AdFill::None};
    if (Chance(2)) driver_.Ads().SetFill(whim_.Pick(kFills));
    if (driver_.Game().IsPaused())
      driver_.Resume();
    else if (Chance(1))
      driver_.Pause();

    if (Chance(45))
      PokeButtons();
    else if (Chance(70))
      Tap(Anywhere());
    else
      Swipe();
    // Mostly in a hurry, but now and then idle for long enough that timers and advertisements run out.
    Wait(Chance(4) ? whim_.Int(100, 400) : whim_.Int(0, 20));
  }

  /// One button, the same one twice, or two in a row before the screen can answer the first.
  void PokeButtons() {
    const Buttons buttons;
    if (buttons.all.empty()) return;
    const ReachableButton& first = whim_.Pick(buttons.all);
    Tap(first);
    if (Chance(50)) return;
    Wait(whim_.Int(0, 4));
    Tap(Chance(50) ? first : whim_.Pick(buttons.all));
  }

  void Swipe() {
    const Vec2 from = Anywhere(), to = Anywhere();
    Drag(from, to, whim_.Int(1, 25));
  }
};

}  // namespace

std::unique_ptr<Bot> MakeMonkey(Driver& driver, std::uint64_t seed) {
  return std::make_unique<Monkey>(driver, seed);
}

}  // namespace edgewise::playtest

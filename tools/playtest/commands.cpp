/*
 * Plays a game by text commands: a line's first word picks an entry from a table, the entry's
 * function reads the remaining words from the same stream, and the reply is the game's state or an
 * error. A bad command costs only its own line, while a FatalError ends the serving. The driver
 * only queues input, so the table marks the commands after which a frame must be played before the
 * state can show their effect.
 */
#include "playtest/commands.h"

#include <iostream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "playtest/state.h"

namespace edgewise::playtest {
namespace {

/// The words after a command's name.
class Arguments {
 public:
  explicit Arguments(std::istream& words) : words_(words) {}

  /// Exactly these, and nothing more.
  template <class... T>
  std::tuple<T...> Take(const char* usage) {
    std::tuple<T...> values;
    // The comma fold reads from left to right. Once a word fails to parse, the later reads do
    // nothing and the stream stays failed for the check below.
    std::apply([this](T&... value) { ((words_ >> value), ...); }, values);
    std::string rest;
    // The second read has to fail: "step 5" passes, while "step 5 6" leaves "6" in rest and is
    // refused.
    if (!words_ || words_ >> rest) throw std::invalid_argument(std::string("expected: ") + usage);
    return values;
  }

  Vec2 TakePoint(const char* usage) { return std::make_from_tuple<Vec2>(Take<float, float>(usage)); }

 private:
  // Copies of Arguments share one read position, and the stream has to outlive them all.
  std::istream& words_;
};

void Step(Driver& driver, Arguments arguments) {
  const auto [frames] = arguments.Take<int>("step N");
  if (frames < 0) throw std::invalid_argument("cannot step backwards");
  driver.Step(frames);
}

void Tap(Driver& driver, Arguments arguments) {
  driver.Press(arguments.TakePoint("tap X Y"));
  // This frame takes in the press alone. The release waits for the one that Answer plays because
  // of sendsInput.
  driver.Step();
  driver.Release();
}

void MoveClock(Driver& driver, Arguments arguments) {
  const auto [seconds] = arguments.Take<double>("clock SECONDS");
  constexpr double kThousandYears = 3.2e10;
  // The limit holds in both directions, as the clock may also be moved back.
  if (std::abs(seconds) > kThousandYears) throw std::invalid_argument("the clock cannot move that far");
  driver.ShiftWallClock(seconds);
}

void SetAds(Driver& driver, Arguments arguments) {
  using platform::AdFill;
  const std::map<std::string, AdFill> fills{
      {"pay", AdFill::Pay}, {"skip", AdFill::Skip}, {"none", AdFill::None}};
  const auto fill = fills.find(std::get<0>(arguments.Take<std::string>("ads pay|skip|none")));
  if (fill == fills.end()) throw std::invalid_argument("expected: ads pay|skip|none");
  driver.Ads().SetFill(fill->second);
}

struct Command {
  void (*run)(Driver&, Arguments);
  bool sendsInput = false;
};

const std::map<std::string, Command> kCommands{
    {"step", {Step}},
    {"press", {[](Driver& driver, Arguments words) { driver.Press(words.TakePoint("press X Y")); }, true}},
    {"move", {[](Driver& driver, Arguments words) { driver.Move(words.TakePoint("move X Y")); }, true}},
    {"release", {[](Driver& driver, Arguments) { driver.Release(); }, true}},
    {"tap", {Tap, true}},
    {"key",
     {[](Driver& driver, Arguments words) {
        driver.SendKey(std::get<0>(words.Take<std::string>("key NAME")));
      },
      true}},
    {"shot", {[](Driver& driver, Arguments words) {
       driver.SaveShot(std::get<0>(words.Take<std::string>("shot FILE.png")));
     }}},
    {"pause", {[](Driver& driver, Arguments) { driver.Pause(); }, true}},
    {"resume", {[](Driver& driver, Arguments) { driver.Resume(); }, true}},
    {"clock", {MoveClock}},
    {"ads", {SetAds}},
    {"state", {[](Driver&, Arguments) {}}},
    {"quit", {[](Driver& driver, Arguments) { driver.Quit(); }}},
};

Json Answer(Driver& driver, const std::string& line) {
  std::istringstream words(line);
  std::string name;
  // A blank line leaves the name empty, which matches no entry and is answered as an unknown
  // command.
  words >> name;
  try {
    const auto command = kCommands.find(name);
    if (command == kCommands.end()) throw std::invalid_argument("unknown command: " + name);
    command->second.run(driver, Arguments(words));
    if (command->second.sendsInput) driver.Step();
    return State(driver);
  } catch (const FatalError&) {
    // Stands before the general handler so that a failure of the game itself leaves ServeCommands
    // instead of being answered like a mistyped command.
    throw;
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output) {
  for (std::string line; !driver.Game().HasQuit() && std::getline(input, line);) {
    // An unknown name is echoed in the error and may hold invalid UTF-8, on which dump would throw
    // without the replace handler. The flush by endl lets a program on the other end of a pipe
    // read each answer before it sends the next command.
    output << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace edgewise::playtest

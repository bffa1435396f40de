/*
 * Lets a bot or commands from standard input play the game, and sums up the outcome in the exit
 * code. The shader warm-up gets the first look at the arguments and may end the process with its
 * own status. Otherwise the options are bound to local variables, which hold their final values
 * only after parsing, and then the driver is built from them. Exceptions that get as far as main
 * are printed to standard error and give 1.
 */
#include <charconv>
#include <iostream>
#include <limits>

#include <CLI/CLI.hpp>

#include "app/run_options.h"
#include "platform/write_kill.h"
#include "playtest/bot_run.h"
#include "playtest/commands.h"

namespace edgewise::playtest {
namespace {

/// Counts of levels and frames, which must fit the type that holds them.
template <class Count>
std::string CheckCount(const std::string& text) {
  Count count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // CLI11 takes an empty string as approval. Comparing end refuses "12x", the error code refuses a
  // number too large for Count, and the last test refuses "-1".
  if (error == std::errc{} && end == text.data() + text.size() && count >= 0) return "";
  return "expected a whole number from 0 to " + std::to_string(std::numeric_limits<Count>::max()) + ", not " +
         text;
}

// A ValidationError is one of CLI11's parse errors, so thrown during parsing it is reported like
// any other wrong option and does not reach main.
BotKind ParseBotKind(const std::string& text) {
  const std::map<std::string, BotKind> kinds{
      {"careful", BotKind::Careful}, {"careless", BotKind::Careless}, {"monkey", BotKind::Monkey}};
  const auto found = kinds.find(text);
  if (found == kinds.end())
    throw CLI::ValidationError("--bot", "expected careful, careless or monkey, not " + text);
  return found->second;
}

/// Returns the option that chooses the bot.
CLI::Option& AddBotOptions(CLI::App& commandLine, BotOptions& options) {
  // The callback runs during parsing and holds a reference, so the options must live until then.
  CLI::Option* bot =
      commandLine
          .add_option_function<std::string>(
              "--bot", [&options](const std::string& text) { options.kind = ParseBotKind(text); },
              "Play by itself instead of reading commands")
          ->type_name("careful|careless|monkey");
  commandLine.add_option("--levels", options.levels, "Stop when so many are won")
      ->type_name("N")
      ->check(CheckCount<int>)
      ->needs(bot);
  commandLine.add_option("--frames", options.frames, "Stop when so many have passed")
      ->type_name("N")
      ->check(CheckCount<std::int64_t>)
      ->needs(bot);
  commandLine.add_option("--shots", options.shots, "Save a picture of each screen")
      ->type_name("DIR")
      ->check(CheckFolder)
      ->needs(bot);
  commandLine.add_flag("--trace", options.traces, "Tell of each tap, screen and level")->needs(bot);
  return *bot;
}

/// The kill test's way to strike inside one of the game's own writes to its stores.
struct WriteKillOptions {
  // 0 stands for no kill. The option accepts only positive numbers, so it cannot be given as 0.
  long write = 0;
  double keptShare = 0.5;
};

void AddWriteKillOptions(CLI::App& commandLine, WriteKillOptions& options) {
  CLI::Option* write =
      commandLine.add_option("--kill-in-write", options.write, "Die by SIGKILL inside this write to a store")
          ->type_name("N")
          ->check(CLI::PositiveNumber);
  commandLine.add_option("--kill-keeps", options.keptShare, "The share of that write that goes down first")
      ->type_name("0..1")
      ->check(CLI::Range(0.0, 1.0))
      ->needs(write);
}

int Run(int argc, char** argv) {
  RunOptions options;
  BotOptions botOptions;
  bool drawsEveryFrame = false;
  CLI::App commandLine("Plays Edgewise without a window, on a simulated clock.");
  options.AddTo(commandLine);
  commandLine.add_flag("--draw", drawsEveryFrame, "Draw every frame");
  // The option belongs to commandLine and is valid only as long as that lives.
  const CLI::Option& bot = AddBotOptions(commandLine, botOptions);
  WriteKillOptions writeKill;
  AddWriteKillOptions(commandLine, writeKill);
  // The macro returns from Run on a wrong option, and also after printing the help.
  CLI11_PARSE(commandLine, argc, argv);
  // Set before the driver exists, because its constructor already launches the game.
  if (writeKill.write > 0) platform::KillInsideAWrite(writeKill.write, writeKill.keptShare);
  // An option converts to true when it was given on the command line, so this can be asked only
  // after parsing.
  if (bot && !botOptions.levels && !botOptions.frames)
    throw std::invalid_argument("--bot needs --levels or --frames");

  Driver driver(options, drawsEveryFrame);
  bool isSound = true;
  if (bot) {
    isSound = RunBot(driver, botOptions, std::cout);
  } else {
    ServeCommands(driver, std::cin, std::cout);
  }
  // After a bot's run or the end of the input the game may still be open. Faults are counted after
  // this, so one reported while closing also makes the exit code 1.
  driver.Quit();
  return isSound && driver.Game().FaultCount() == 0 ? 0 : 1;
}

}  // namespace
}  // namespace edgewise::playtest

int main(int argc, char** argv) {
  try {
    if (const auto status = edgewise::RunShaderWarmUpIfAsked(argc, argv)) return *status;
    return edgewise::playtest::Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}

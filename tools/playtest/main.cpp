#include <iostream>

#include <CLI/CLI.hpp>

#include "playtest/commands.h"

int main(int argc, char** argv) {
  using namespace edgewise;
  try {
    RunOptions options;
    bool drawsEveryFrame = false;
    CLI::App commandLine("Plays Edgewise without a window, on a simulated clock.");
    options.AddTo(commandLine);
    commandLine.add_flag("--draw", drawsEveryFrame, "Draw every frame");
    CLI11_PARSE(commandLine, argc, argv);

    playtest::Driver driver(options, drawsEveryFrame);
    playtest::ServeCommands(driver, std::cin, std::cout);
    driver.Quit();
    return driver.Game().FaultCount() == 0 ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}

/*
 * Runs the game from the command line: main parses the options, then Play steps, draws and paces
 * the engine until it quits. An exception that reaches main becomes one line on stderr and exit
 * status 1.
 */
#include <cstdio>
#include <random>
#include <utility>

#include <CLI/CLI.hpp>

#include "app/launch.h"
#include "app/run_options.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"
#include "platform/frame_pacer.h"

namespace edgewise {
namespace {

void SetWindowIcon(platform::Window& window) {
  const Pixels icon = LoadAsset<Texture>("icons/app_icon")->ReadPixels();
  window.SetIcon(icon.size, icon.rgba);
}

void Play(const RunOptions& options) {
  platform::Platform device =
      platform::MakeDesktopPlatform({.dataDir = options.dataDir, .size = options.size});
  Engine engine(device, options.ForEngine(std::random_device()()));
  Launch(options.scene, {.warmsUpShaders = true});

  platform::FramePacer pacer(*device.clock);
  bool isLaunched = false;
  // The quit check follows each step, so a step that ends the game is not drawn any more.
  for (engine.Step(); !engine.HasQuit(); engine.Step()) {
    if (!engine.IsPaused()) {
      engine.Draw();
      Graphics::Current().Present();
    }
    // What the launch colour need not wait for, done before the boot scene loads in the next frame.
    if (!std::exchange(isLaunched, true)) {
      // exchange returns false on the first pass only, so this runs once, after that pass has had
      // its chance to present a picture.
      platform::OpenSoundDevice(device);
      SetWindowIcon(*device.window);
    }
    // Read anew in each pass, since BootLoader sets the target rate only when the boot scene
    // loads.
    pacer.SetTargetRate(engine.targetFrameRate);
    pacer.Wait();
  }
  // Hands the engine's failure to main, so that a failed run does not exit with 0.
  if (engine.Failure()) throw FatalError(*engine.Failure());
}

}  // namespace
}  // namespace edgewise

int main(int argc, char** argv) {
  try {
    // Comes before parsing, so a warm-up run returns its own status without reading the options or
    // reaching Play.
    if (const auto status = edgewise::RunShaderWarmUpIfAsked(argc, argv)) return *status;
    edgewise::RunOptions options;
    CLI::App commandLine("Edgewise, a one-finger sword duel.");
    options.AddTo(commandLine);
    CLI11_PARSE(commandLine, argc, argv);
    edgewise::Play(options);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "edgewise: %s\n", error.what());
    return 1;
  }
}

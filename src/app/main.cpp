#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>

#include "app/boot_loader.h"
#include "app/run_options.h"
#include "engine/render/shader_warm_up.h"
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
  gl::StartShaderWarmUp();
  SetWindowIcon(*device.window);
  Boot(options.scene);

  platform::FramePacer pacer(*device.clock);
  for (engine.Step(); !engine.HasQuit(); engine.Step()) {
    if (!engine.IsPaused()) {
      engine.Draw();
      device.window->Present();
    }
    pacer.SetTargetRate(engine.targetFrameRate);
    pacer.Wait();
  }
  if (engine.Failure()) throw FatalError(*engine.Failure());
}

}  // namespace
}  // namespace edgewise

int main(int argc, char** argv) {
  try {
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

#pragma once

#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

#include "engine/base/engine.h"
#include "platform/headless.h"
#include "platform/log.h"
#include "support/temp_folder.h"

namespace edgewise::test {

/// A fixture with a running headless engine on the simulated clock and a data folder of its own. It sees
/// the baked content, and in front of that whatever the test writes into `content`. A fault that the test
/// did not take with TakeFault fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr int kFramesPerSecond = 60;

  EngineTest() {
    options.contentFolders = {content.Path(),
                              std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content"};
    log::SetSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
    Restart();
  }

  ~EngineTest() override {
    Quit();
    log::SetSink({});
  }

  void Quit() {
    if (engine) {
      engine->RequestQuit();
      engine->Step();
      EXPECT_EQ(engine->FaultCount(), faultsTaken_) << engine->LastFault();
    }
    faultsTaken_ = 0;
    engine.reset();
  }

  /// Quits and starts again on the same data folder, with the current `options`. The wall clock goes on.
  void Restart() {
    Quit();
    const std::int64_t now = device ? device->clock->UtcTicks() : platform::SimulatedClock::kDefaultStart;
    device.reset();
    deviceOptions.dataDir = data.Path();
    device.emplace(platform::MakeHeadlessPlatform(deviceOptions));
    Clock().ShiftWallClock(static_cast<double>(now - Clock().UtcTicks()) / platform::kTicksPerSecond);
    engine.emplace(*device, options);
  }

  /// Starts again on what the store holds at this moment, as after a crash.
  void KillAndRestart() {
    const TempFolder stored;
    const auto everything =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(data.Path(), stored.Path(), everything);
    Quit();
    device.reset();
    std::filesystem::remove_all(data.Path());
    std::filesystem::copy(stored.Path(), data.Path(), everything);
    Restart();
  }

  void Step(int frames = 1, double frameLength = 1.0 / kFramesPerSecond) {
    for (int i = 0; i < frames; ++i) {
      Clock().Advance(frameLength);
      engine->Step();
    }
  }
  void StepSeconds(double seconds) { Step(static_cast<int>(seconds * kFramesPerSecond + 0.5)); }

  /// False when the condition has not come true within the time.
  template <class Condition>
  [[nodiscard]] bool StepUntil(Condition isMet, double seconds = 30) {
    for (int frame = 0; frame < seconds * kFramesPerSecond && !isMet(); ++frame) Step();
    return static_cast<bool>(isMet());
  }

  void Send(platform::WindowEvent event) { platform::HeadlessWindowOf(*device).Push(std::move(event)); }
  /// Pixels count from the top left.
  void Tap(glm::vec2 position) {
    for (const auto kind : {platform::PointerEvent::Kind::Press, platform::PointerEvent::Kind::Release}) {
      Send(platform::PointerEvent{kind, position});
      Step();
    }
  }

  platform::SimulatedClock& Clock() { return platform::SimulatedClockOf(*device); }

  /// The newest fault, or "" when there was none since the last call.
  std::string TakeFault() {
    return std::exchange(faultsTaken_, engine->FaultCount()) == engine->FaultCount() ? ""
                                                                                     : engine->LastFault();
  }

  TempFolder data, content;
  EngineOptions options;
  platform::HeadlessOptions deviceOptions;
  std::vector<std::string> logged;
  std::optional<platform::Platform> device;
  std::optional<Engine> engine;

 private:
  int faultsTaken_ = 0;
};

}  // namespace edgewise::test

/*
 * Runs the engine frame by frame on a simulated clock, while a real steady clock measures what
 * each frame costs. Input is only queued as window events, which the engine takes in at its next
 * step. A failure that the engine has recorded becomes a FatalError after the launch, after each
 * frame of Step and after a screenshot.
 */
#include "playtest/driver.h"

#include <algorithm>
#include <chrono>

#include "app/launch.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "playtest/state.h"

namespace edgewise::playtest {
namespace {

using Stopwatch = std::chrono::steady_clock;
using Touch = platform::PointerEvent::Kind;

constexpr std::uint64_t kDefaultSeed = 1;

float MillisecondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<float, std::milli>(Stopwatch::now() - start).count();
}

}  // namespace

Driver::Driver(const RunOptions& options, bool drawsEveryFrame)
    : device_(platform::MakeHeadlessPlatform({options.dataDir, options.size, !options.backend.empty()})),
      engine_(device_, options.ForEngine(kDefaultSeed)),
      drawsEveryFrame_(drawsEveryFrame) {
  Launch(options.scene, {.warmsUpShaders = drawsEveryFrame});
  ThrowOnFailure();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i, ++frame_) {
    // The clock moves first, so the engine's step already sees the new frame's time.
    platform::SimulatedClockOf(device_).Advance(1.0 / kFramesPerSecond);
    const auto start = Stopwatch::now();
    engine_.Step();
    timings_.simulationMs.Add(MillisecondsSince(start));
    if (drawsEveryFrame_) {
      engine_.Draw();
      Graphics::Current().Finish();
      // Measured from the same start as the simulation, so this figure includes it.
      const float frameMs = MillisecondsSince(start);
      timings_.frameMs.Add(frameMs);
      NoteDrawing();
      // Tested before the flag can be set below, which keeps the first frame with "InGame" out of
      // the maximum. Once it is set, the views are no longer collected.
      if (timings_.hasDuelShown) {
        timings_.maxDuelFrameMs = std::max<double>(timings_.maxDuelFrameMs, frameMs);
      } else {
        const std::vector<std::string> views = OpenViews();
        timings_.hasDuelShown = std::ranges::find(views, "InGame") != views.end();
      }
    }
    ThrowOnFailure();
  }
}

void Driver::StepUntilBooted() {
  while (Scene::Current().Name().empty() && !engine_.HasQuit()) Step();
}

void Driver::Press(Vec2 position) {
  // The place is kept in finger_ because Release takes none and lifts the finger where it last
  // was.
  Send(platform::PointerEvent{Touch::Press, finger_ = position});
}

void Driver::Move(Vec2 position) {
  Send(platform::PointerEvent{Touch::Move, finger_ = position});
}

void Driver::Release() {
  Send(platform::PointerEvent{Touch::Release, finger_});
}

void Driver::SendKey(const std::string& name) {
  Send(platform::KeyEvent{name, true});
  // Only a name of one byte also types text: "a" does, "Escape" sends just the key going down and
  // up.
  if (name.size() == 1) Send(platform::TextEvent{name});
  Send(platform::KeyEvent{name, false});
}

void Driver::Pause() {
  Send(platform::AppEvent::FocusLost);
  Send(platform::AppEvent::Paused);
}

void Driver::Resume() {
  Send(platform::AppEvent::Resumed);
  Send(platform::AppEvent::FocusGained);
}

void Driver::ShiftWallClock(double seconds) {
  platform::SimulatedClockOf(device_).ShiftWallClock(seconds);
}

void Driver::SaveShot(const std::filesystem::path& file) {
  SavePng(Graphics::Current().Screenshot(), file);
  NoteDrawing();
  ThrowOnFailure();
}

void Driver::Quit() {
  Send(platform::AppEvent::Quit);
  // Steps the engine directly, so the clock, the frame count and the timings stay as they were and
  // a recorded failure is not thrown.
  engine_.Step();
}

void Driver::NoteDrawing() {
  const FrameStats& stats = Graphics::Current().Stats();
  timings_.maxDrawCalls = std::max(timings_.maxDrawCalls, stats.drawCalls);
  timings_.maxTriangles = std::max(timings_.maxTriangles, stats.triangles);
}

void Driver::ThrowOnFailure() const {
  if (engine_.Failure()) throw FatalError(*engine_.Failure());
}

}  // namespace edgewise::playtest

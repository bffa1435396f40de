#pragma once

#include "app/run_options.h"
#include "engine/base/math.h"
#include "platform/headless.h"
#include "platform/placeholder_ads.h"
#include "playtest/histogram.h"

namespace edgewise::playtest {

/// What the frames cost. Only these figures depend on the machine.
struct Timings {
  Histogram simulationMs, frameMs;
  int maxDrawCalls = 0, maxTriangles = 0;
  /// The longest drawn frame after the first in which the duel shows; the start up to it compiles and loads.
  double maxDuelFrameMs = 0;
  bool hasDuelShown = false;
};

/// The real game without a window, on a simulated clock, and the hands of whoever plays it.
/// Positions are pixels from the top left.
class Driver {
 public:
  static constexpr int kFramesPerSecond = 60;

  /// Throws when the game cannot start, as Step does when it cannot go on.
  Driver(const RunOptions& options, bool drawsEveryFrame);

  void Step(int frames = 1);
  /// Steps past the launch frame until the boot scene is in, whose objects the game's own services are.
  void StepUntilBooted();
  /// Counts the frames of a paused app too.
  std::int64_t Frame() const { return frame_; }

  // What these send arrives with the next frame.
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  void SendKey(const std::string& name);
  void Pause();
  void Resume();

  void ShiftWallClock(double seconds);
  platform::PlaceholderAds& Ads() { return *platform::PlaceholderAdsOf(device_); }
  void SaveShot(const std::filesystem::path& file);
  /// As closing the window does.
  void Quit();

  Engine& Game() { return engine_; }
  const Timings& Costs() const { return timings_; }

 private:
  void Send(platform::WindowEvent event) { platform::HeadlessWindowOf(device_).Push(std::move(event)); }
  void NoteDrawing();
  void ThrowOnFailure() const;

  platform::Platform device_;
  Engine engine_;
  bool drawsEveryFrame_;
  std::int64_t frame_ = 0;
  Vec2 finger_{};
  Timings timings_;
};

}  // namespace edgewise::playtest

/*
 * Times one simulated frame of a headless engine under a steady load, and reports how many
 * allocations the measured frames made. The scene is filled first, ten frames then run unmeasured,
 * and the measured loop steps the same engine further.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/base/time.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/scene.h"
#include "platform/headless.h"
#include "support/temp_folder.h"

namespace edgewise {
namespace {

class Walker final : public Component {
  void OnUpdate() override { Object().SetLocalPosition(Object().LocalPosition() + kRight * Time::Delta()); }
};

Routine WaitForever(float seconds) {
  while (true) co_await Seconds(seconds);
}

/// A frame with 1,000 updating components, 200 waiting routines and 500 tweens.
void BusyFrame(benchmark::State& state) {
  const test::TempFolder data;
  platform::Platform device = platform::MakeHeadlessPlatform({data.Path()});
  Engine engine(device, {});
  for (int i = 0; i < 1000; ++i) {
    Walker& walker = Scene::Create().Add<Walker>();
    // The waits run from 0 to 1.99 seconds, so the routines do not all fall due in the same frame.
    if (i < 200) walker.StartRoutine(WaitForever(0.01f * i));
    if (i < 500)
      ScaleTo(walker.Object(), 2, 0.5f + 0.001f * i).SetLoops(kLoopForever, LoopType::BackAndForth);
  }
  platform::SimulatedClock& clock = platform::SimulatedClockOf(device);
  const auto frame = [&] {
    // The simulated clock moves a sixtieth of a second per frame, however long the step really
    // takes.
    clock.Advance(1.0 / 60);
    engine.Step();
  };
  for (int warmUp = 0; warmUp < 10; ++warmUp) frame();

  std::size_t allocations = 0;
  for ([[maybe_unused]] auto pass : state) {
    const std::size_t before = AllocationCount();
    frame();
    allocations += AllocationCount() - before;
  }
  // This is the sum over all measured passes, not a mean, so it grows with the number of
  // iterations.
  state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace edgewise

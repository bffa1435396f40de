#include <thread>

#include <benchmark/benchmark.h>

#include "platform/headless.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "services/analytics/tracking_manager.h"
#include "services/backend/log_manager.h"
#include "services/backend/message_queue.h"
#include "support/temp_folder.h"

namespace edgewise {
namespace {

void LogCoins() {
  LogManager::LogResource("Source", "Level", "Win", "Coin", 100, 7);
}

/// What a frame pays for reporting a coin gain, with a full queue and no server.
void ReportCoinsOffline(benchmark::State& state) {
  const test::TempFolder data;
  platform::Platform device = platform::MakeHeadlessPlatform({data.Path()});
  Engine engine(device, {});
  log::SetEnabled(false);
  TrackingManager::Ins()->InitTracking();
  engine.Step();
  for (std::size_t i = 0; i < Qornet::MessageQueue::kCapacity; ++i) LogCoins();
  for (auto _ : state) {
    LogCoins();
    TrackingManager::Ins()->sendTrackingCurrencyEarn("Coin", 100, "Level", "Win");
  }
}
BENCHMARK(ReportCoinsOffline)->Unit(benchmark::kMicrosecond);

/// What a frame pays for saving the records that a won level changes, a tenth of a second after the last.
void SaveAfterAWin(benchmark::State& state) {
  const test::TempFolder data;
  const auto store = platform::OpenSaveStore(data.Path());
  const std::string record(800, 'r');
  for (auto _ : state) {
    store->Save({{"UserSaveData", record}, {"UserCurrency", record.substr(0, 200)}}, "password");
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.ResumeTiming();
  }
}
BENCHMARK(SaveAfterAWin)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(100);

}  // namespace
}  // namespace edgewise

/*
 * Lets a bot play the game until a limit is reached or it gets stuck, then reports the run as
 * JSON. Each frame the bot acts, the driver steps, and the screen watch and referee look at the
 * outcome. Signals from the game count turns, wins and losses and note the frame of the last level
 * end, against which being stuck is measured.
 */
#include "playtest/bot_run.h"

#include <fstream>
#include <iostream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "core/settings/global_setting.h"
#include "engine/base/time.h"
#include "game/duel/game_manager.h"
#include "game/fighter/player.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "minigames/fruit/darez_fruit_manager.h"
#include "platform/crypto.h"
#include "playtest/referee.h"
#include "playtest/screen_watch.h"
#include "playtest/state.h"

namespace edgewise::playtest {
namespace {

/// So long without a level ending is being stuck.
constexpr std::int64_t kPatienceFrames = 5 * 60 * Driver::kFramesPerSecond;

// The first two fields of statm are total and resident pages: 25600 resident pages of 4096 bytes
// make 102400 KB. The result is 0 if the file cannot be read.
std::int64_t ResidentKb() {
  std::int64_t allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE) / 1024;
}

class BotRun : public Tracked {
 public:
  // Keeps references to both arguments, so they must outlive the run.
  BotRun(Driver& driver, const BotOptions& options)
      : driver_(driver), options_(options), screens_(driver, options.shots) {
    GameEvent::Ins()->onLevelEnd.Add(this, &BotRun::OnLevelEnd);
    GameEvent::Ins()->onDoingCombo.Add(this, [this] { ++turns_; });
    screens_.onAppeared.Add(this, [this](const std::string& name) { Trace("shows " + name); });
    screens_.onGone.Add(this, [this](const std::string& name) { Trace("leaves " + name); });
  }

  bool Play() {
    const std::unique_ptr<Bot> bot = Make(options_.kind);
    // Limits are checked before each frame, so one that is already met plays nothing.
    while (!IsDone() && !isStuck_) {
      PlayFrame(*bot);
      // Any level end resets this wait, a loss as much as a win. A monkey gets a rescue before it
      // counts as stuck; the other kinds are stuck at once.
      if (driver_.Frame() - lastProgress_ > kPatienceFrames)
        isStuck_ = options_.kind != BotKind::Monkey || !CanGoOn();
    }
    if (isStuck_) std::cerr << "stuck at " << State(driver_) << '\n';
    return !isStuck_ && driver_.Game().FaultCount() == 0;
  }

  Json Summary() const {
    const Timings& costs = driver_.Costs();
    // Timings and memory stay out of the digest, as they differ even between runs that play alike.
    const std::string digest = platform::Sha256(Records().dump() + std::to_string(driver_.Frame()));
    return {{"frames", driver_.Frame()},
            {"level", UserSaveData::Ins()->currentLevel},
            {"wins", wins_},
            {"losses", losses_},
            {"faults", driver_.Game().FaultCount()},
            {"stuck", isStuck_},
            {"rescues", rescues_},
            {"seen", screens_.Seen()},
            {"objects", Scene::Current().ObjectCount()},
            {"residentKb", ResidentKb()},
            {"hash", platform::ToHex(digest.substr(0, 8))},
            {"simP99Ms", costs.simulationMs.Percentile(0.99)},
            {"frameP50Ms", costs.frameMs.Percentile(0.5)},
            {"frameP99Ms", costs.frameMs.Percentile(0.99)},
            {"maxDuelFrameMs", costs.maxDuelFrameMs},
            {"maxDrawCalls", costs.maxDrawCalls},
            {"maxTriangles", costs.maxTriangles}};
  }

 private:
  std::unique_ptr<Bot> Make(BotKind kind) {
    const auto make = kind == BotKind::Careful    ? MakeCarefulBot
                      : kind == BotKind::Careless ? MakeCarelessBot
                                                  : MakeMonkey;
    // Every bot draws a new seed, so a second rescuer does not repeat the whims of the first, yet
    // the same game seed gives the same series.
    std::unique_ptr<Bot> bot = make(driver_, seeds_.Bits());
    bot->onTap.Add(this, [this](const std::string& path) { Trace("taps " + path); });
    return bot;
  }

  bool IsDone() const {
    // A limit that is not set never ends the run; with neither set, only getting stuck does.
    return (options_.levels && wins_ >= *options_.levels) ||
           (options_.frames && driver_.Frame() >= *options_.frames);
  }

  void PlayFrame(Bot& bot) {
    // The touch has to be made before the step for this frame to respond to it, and the watchers
    // must come after it to see the result.
    bot.Act();
    driver_.Step();
    screens_.Look();
    referee_.Look();
  }

  /// A monkey may simply never have found the right button: a careful player takes over for a while.
  bool CanGoOn() {
    Trace("hands over to a careful player");
    ++rescues_;
    // The monkey may have been halfway through a stroke, and the rescuer's first press needs a
    // lifted finger.
    driver_.Release();
    driver_.Resume();
    // The monkey may have stopped the clock from the developer panel.
    if (GlobalSetting::Ins().cheatEnabled) Time::SetScale(1);
    const std::unique_ptr<Bot> rescuer = Make(BotKind::Careful);
    // The last level end lies well before this frame, so `lastProgress_` reaches `start` only if a
    // level ends during the rescue. The monkey then plays on; otherwise the rescuer gives up after
    // the same patience.
    const std::int64_t start = driver_.Frame();
    while (lastProgress_ < start && driver_.Frame() - start < kPatienceFrames) PlayFrame(*rescuer);
    return lastProgress_ >= start;
  }

  void OnLevelEnd(int level, LevelDifficulty, PassLevelStatus status) {
    // Every status other than Fail counts as a win.
    const bool isWin = status != PassLevelStatus::Fail;
    ++(isWin ? wins_ : losses_);
    lastProgress_ = driver_.Frame();
    if (DarezFruitManager::Exists())
      Trace(fmt::format("slices {} coins", DarezFruitManager::Ins()->goldEarn));
    const UserSaveData& save = *UserSaveData::Ins();
    const Ref<Player> hero = GameManager::Ins()->Hero();
    // A duel's win has stored its stars by now; the fruit game earns none.
    const bool isDuelWin = isWin && !DarezFruitManager::Exists();
    const int stars = isDuelWin ? save.currentStarCollected - save.lastStarCollected : 0;
    // Taking the turns also resets them for the next level. The arguments are evaluated even when
    // tracing is off, so skipping this call would let the count run on. Health below zero shows as
    // 0%, 150 of 200 as 75%, and a missing hero as 100%.
    Trace(fmt::format(
        "{} level {} in {} turns with {}% health left and {} stars, upgraded to {} and {}, among {} objects",
        isWin ? "wins" : "loses", level, std::exchange(turns_, 0),
        hero ? std::max<std::int64_t>(hero->currentHP, 0) * 100 / hero->m_MaxHP : 100, stars,
        save.currentPowerLevel, save.currentMaxHpLevel, Scene::Current().ObjectCount()));
  }

  /// In one write, so that a killed run leaves only whole lines.
  void Trace(const std::string& what) const {
    if (options_.traces) std::cerr << fmt::format("{} {}\n", driver_.Frame(), what);
  }

  // Must stay ahead of `referee_` and `seeds_`, which are initialised from it in order of
  // declaration.
  Driver& driver_;
  const BotOptions& options_;
  ScreenWatch screens_;
  Referee referee_{driver_};
  // The complement of the game's seed, so bots do not start from the same seed as the game but
  // still repeat with it.
  RandomSource seeds_{~driver_.Game().Options().seed};
  std::int64_t lastProgress_ = 0;
  int wins_ = 0, losses_ = 0, turns_ = 0, rescues_ = 0;
  bool isStuck_ = false;
};

}  // namespace

bool RunBot(Driver& driver, const BotOptions& options, std::ostream& output) {
  // The boot comes before the run is built, as its constructor subscribes to the game's events.
  driver.StepUntilBooted();
  BotRun run(driver, options);
  const bool isSound = run.Play();
  // Written for failed runs too; the return value alone tells them apart for the caller.
  output << run.Summary() << std::endl;
  return isSound;
}

}  // namespace edgewise::playtest

/*
 * Checks a running game against a few rules and reports each breach as a fault. Events keep track
 * of whether the last result is still to be paid, while Look compares views, time scale and level
 * from frame to frame.
 */
#include "playtest/referee.h"

#include <fmt/format.h>

#include "core/settings/global_setting.h"
#include "engine/base/time.h"
#include "game/game_event.h"
#include "game/user_save_data.h"
#include "playtest/state.h"

namespace edgewise::playtest {

// Takes the saved level and any unpaid coins as the starting point, so the game's services must be
// there already.
Referee::Referee(Driver& driver)
    : driver_(driver),
      isCheating_(GlobalSetting::Ins().cheatEnabled),
      level_(UserSaveData::Ins()->currentLevel),
      isResultUnpaid_(UserSaveData::Ins()->lastUnreceiveCoin != 0) {
  using Label = GameEvent::Label;
  GameEvent& hub = *GameEvent::Ins();
  hub.onLevelEnd.Add(this, [this](int, LevelDifficulty, PassLevelStatus) { OnLevelEnd(); });
  // A revive withdraws the result, so the next level end does not find it unpaid.
  hub.onRevive.Add(this, [this] { isResultUnpaid_ = false; });
  hub.onResourceChanged.Add(this, [this](Label, Label itemType, Label, Label currency, int, int) {
    // After a restart the fallback no longer knows where its coins came from.
    if (currency == "Coin" && (itemType.empty() || itemType.ends_with("_Round"))) OnResultPaid();
  });
}

void Referee::Look() {
  // Paused frames neither lengthen a spell nor end it.
  if (driver_.Game().IsPaused()) return;
  std::vector<std::string> views = OpenViews();
  std::erase(views, "Loading");
  // Reported at the 60th frame in a row, once per spell; a single frame without overlap starts the
  // count again.
  if (overlap_.IsOverdue(views.size() > 1))
    ReportFault(fmt::format("views overlap: {}", fmt::join(views, ", ")));
  if (isCheating_) return;

  if (slowClock_.IsOverdue(Time::Scale() != 1 && !driver_.Ads().Panel()))
    ReportFault(fmt::format("the time scale was left at {}", Time::Scale()));
  const int level = UserSaveData::Ins()->currentLevel;
  // The new level is stored before the comparison, so a jump is reported once: 3 to 4 passes, 3 to
  // 5 and 4 to 3 do not.
  if (const int before = std::exchange(level_, level); level != before && level != before + 1)
    ReportFault(fmt::format("level {} came after level {}", level, before));
}

void Referee::OnLevelEnd() {
  if (std::exchange(isResultUnpaid_, true) && !isCheating_) ReportFault("the last result was never paid");
}

void Referee::OnResultPaid() {
  if (!std::exchange(isResultUnpaid_, false)) ReportFault("a result was paid twice");
}

}  // namespace edgewise::playtest

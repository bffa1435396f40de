#pragma once

#include "game/game_event.h"
#include "game/user_save_data.h"

namespace edgewise {

/// A screen's request for a rewarded advertisement, whose answer comes seconds later or never. It is honoured
/// once, and only while the screen has not moved on.
class AdTicket {
 public:
  /// `screen` is the component that holds this ticket.
  void Ask(Owner screen, const std::string& where, const std::string& placement, Action onPaid) {
    Ask(screen, where, UserSaveData::Ins()->currentLevel, placement, std::move(onPaid));
  }
  /// To report another level than the current one.
  void Ask(Owner screen, const std::string& where, int level, const std::string& placement, Action onPaid) {
    const Action ifStillValid = [this, screen, serial = serial_, onPaid] {
      if (!screen || serial != serial_) return;
      Void();
      onPaid();
    };
    GameEvent::Ins()->onShowRewardAds(ifStillValid, where, level, placement);
  }

  /// Whatever has been asked so far will not pay.
  void Void() { ++serial_; }

 private:
  int serial_ = 0;
};

}  // namespace edgewise

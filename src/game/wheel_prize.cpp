/*
 * Keeps a wheel's prize in the save record from the start of the spin until it is paid. Book saves
 * at once, whereas Unbook only erases, so a caller runs it before Grant, whose save then carries
 * both changes.
 */
#include "game/wheel_prize.h"

#include "core/economy/user_currency.h"
#include "core/records/local_data.h"
#include "game/user_save_data.h"

namespace edgewise::wheel_prize {

void Book(const std::string& wheel, SlotSpinType kind, std::int64_t amount) {
  UserSaveData& save = *UserSaveData::Ins();
  save.wheelPrizesOwed[wheel] = {kind, amount};
  save.Save();
}

void Unbook(const std::string& wheel) {
  UserSaveData::Ins()->wheelPrizesOwed.erase(wheel);
}

void Grant(SlotSpinType kind, std::int64_t amount) {
  // Lives until the function returns, so the currency and progress saves fall into one
  // transaction.
  const LocalData::Transaction together;
  UserSaveData& save = *UserSaveData::Ins();
  const int boosts = static_cast<int>(amount);
  switch (kind) {
    case SlotSpinType::CASH:
      UserCurrency::Ins()->Cash().AddValue(static_cast<double>(amount), false);
      UserCurrency::Ins()->Save();
      break;
    case SlotSpinType::CASH_X2: save.cashBoostItem += boosts; break;
    case SlotSpinType::POWER_BOOST: save.powerBoostItem += boosts; break;
    case SlotSpinType::DEFEND_BOOST: save.defendBoostItem += boosts; break;
    case SlotSpinType::HP_BOOST: save.potionBoostItem += boosts; break;
    // Moves up one step whatever the amount.
    case SlotSpinType::TOP_REWARD:
      ++save.currentIndexSubWeapon;
      ++save.currentMaxHpLevel;
      break;
  }
  save.SaveAndNotify();
}

void PayLeftOver() {
  if (UserSaveData::Ins()->wheelPrizesOwed.empty()) return;
  const LocalData::Transaction together;
  // The map is emptied before the first Grant, so no save made in the loop still lists a prize as
  // owed.
  for (const auto& [wheel, prize] : std::exchange(UserSaveData::Ins()->wheelPrizesOwed, {})) {
    Grant(prize.kind, prize.amount);
  }
  UserSaveData::Ins()->Save();
}

}  // namespace edgewise::wheel_prize

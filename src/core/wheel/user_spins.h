#pragma once

#include <map>

#include "core/catalogue/reward_config.h"
#include "core/records/user_data.h"

namespace edgewise {

/// What a wheel owes for a spin that has begun.
struct OwedSpin {
  RewardConfig prize;
  /// It was the free one, and so starts the cool-down.
  bool wasFree = false;

  EDGEWISE_FIELDS(OwedSpin, (), prize, wasFree)
};

/// The spins that have not paid yet, by their wheel's id, so that a run that dies in mid-turn loses none.
class UserSpins final : public UserRecord<UserSpins> {
 public:
  std::map<int, OwedSpin> owed;

  EDGEWISE_FIELDS(UserSpins, (), owed)
};

}  // namespace edgewise

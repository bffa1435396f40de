#pragma once

#include <cstdint>
#include <string>

#include "game/config/prize_config.h"

/// What a lucky wheel's spin wins, from the moment the spin begins until it has been paid.
namespace edgewise::wheel_prize {

/// Stores the prize of a spin that has begun, in the same write as whatever the spin cost the save record.
void Book(const std::string& wheel, SlotSpinType kind, std::int64_t amount);
/// Forgets the wheel's booked prize, to be saved with its payment.
void Unbook(const std::string& wheel);

/// Grants so much of a kind of prize and saves what it changed: coins or a boost counter. The top reward
/// is the hero's next shield, with the health that comes with it; the hero wears it from the next level.
void Grant(SlotSpinType kind, std::int64_t amount);

/// Pays once each prize that a run left booked, when it ended in mid-spin or before the prize was taken.
void PayLeftOver();

}  // namespace edgewise::wheel_prize

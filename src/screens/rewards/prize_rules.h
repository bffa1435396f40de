#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/random.h"
#include "game/config/fighter_config.h"

/// What the wheels and the chests draw by. A table is a list of rows that each have a weight, `ratio`.
namespace edgewise::prize_rules {

/// The weight of a row that cannot be drawn.
inline constexpr int kNever = -1;

/// The first row whose running sum of weights is at least `roll`. So the first row has one chance more than
/// its weight, and the last one less.
template <class Row>
const Row& RowAt(const std::vector<Row>& table, int roll) {
  int ratioSum = 0;
  for (const Row& row : table) {
    if ((ratioSum += row.ratio) >= roll) return row;
  }
  // Only when nothing has any weight left.
  return *std::ranges::max_element(table, {}, &Row::ratio);
}

template <class Row>
const Row& Draw(const std::vector<Row>& table, RandomSource& random) {
  int total = 0;
  for (const Row& row : table) total += row.ratio;
  return RowAt(table, random.Int(0, total));
}

/// The entry for a showing or a visit, counted from 1; the last entry serves all later ones.
template <class Entry>
const Entry& EntryFor(const std::vector<Entry>& entries, int times) {
  return entries[std::clamp(times, 1, static_cast<int>(entries.size())) - 1];
}

/// A round sum between the halves of the two prices; `roll` runs from 0 at the lower to 1 at the higher.
std::int64_t CoinPrize(std::int64_t powerPrice, std::int64_t healthPrice, double roll);
/// At the prices of the hero's next upgrades.
std::int64_t DrawCoinPrize();

/// The model that follows a weapon's `level`; empty after the last.
Ref<SceneObject> NextModel(WEAPON_TYPE type, int level);
/// Moves one of the record's weapon levels on together with the stat that the weapon raises, saves both, and
/// puts the new weapon on the hero.
void GrantNextWeapon(int& weaponLevel, int& statLevel);

}  // namespace edgewise::prize_rules

#pragma once

namespace edgewise::GameRating {

/// Opens the game's page in the store, where the player can rate it.
void Show();

}  // namespace edgewise::GameRating

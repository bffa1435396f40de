#pragma once

#include "game/fighter/player.h"

/// Makes fighters from the settings, the catalogue and the save record, for the duel and whoever else shows
/// one.
namespace edgewise::fighter_builder {

int SkinCount();
int ModelCount();
/// An index past the last skin starts again at the first.
Asset<Texture> HeroSkin(int skinIndex);
const std::string& SkinName(int skinIndex);
const std::string& ModelName(int modelIndex);
Color HairColor(int modelIndex);

/// The hero as one of its evolution models, with the saved weapons.
Player& CreateHero(int modelIndex, int skinIndex, Ref<SceneObject> parent = {});
/// Hands the hero the saved weapons.
void EquipHero(Player& hero);
/// With weapons drawn at random, and the skin of the last opponent.
Player& CreateOpponent(const PlayerConfig& config, Ref<SceneObject> parent = {});

}  // namespace edgewise::fighter_builder

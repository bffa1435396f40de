/*
 * Assembles fighters: instantiates a template, hands it weapons, then applies its config and
 * looks. The hero's model, skin and hair come from catalogue items by index, the opponent's
 * template from its PlayerConfig. CreateHero and CreateOpponent share LoadPlayer and LoadWeapons,
 * and both give the weapons before SetUpPlayerConfig. No state is kept here; settings, catalogue
 * and save record are looked up on each call.
 */
#include "game/duel/fighter_builder.h"

#include "core/catalogue/item_setting.h"
#include "engine/scene/templates.h"
#include "game/user_save_data.h"

namespace edgewise::fighter_builder {
namespace {

const std::vector<const ItemConfig*>& Items(ItemType type) {
  return ItemSetting::Ins().FindAllByType(type);
}

const ObjectAttribute& Attribute(ItemType type, int index, const std::string& name) {
  // An index outside the list throws from at(), and a missing attribute throws ContentError, so
  // callers have no null to test for.
  const ItemConfig& item = *Items(type).at(index);
  const ObjectAttribute* attribute = item.Attr(name);
  if (!attribute) throw ContentError("the item \"" + item.name + "\" lacks the attribute \"" + name + "\"");
  return *attribute;
}

void LoadWeapons(Player& fighter, const PlayerConfig& config, bool isRandom) {
  const GameConfig& settings = GameConfig::Ins();
  fighter.LoadWeapon(*settings.FindWeapon(config.weaponType), *settings.FindWeapon(config.subWeaponType),
                     isRandom);
}

Player& LoadPlayer(SceneObject& fighterTemplate, PlayerPos pos, Ref<SceneObject> parent) {
  // The template must carry a Player, as the result of Get is dereferenced at once.
  Player& fighter = *Instantiate(fighterTemplate, parent).Get<Player>();
  fighter.SetPlayerPos(pos);
  fighter.ShowBlow(true);
  return fighter;
}

}  // namespace

int SkinCount() {
  return static_cast<int>(Items(ItemType::PlayerSkin).size());
}

int ModelCount() {
  return static_cast<int>(Items(ItemType::PlayerEvolution).size());
}

Asset<Texture> HeroSkin(int skinIndex) {
  // Wraps round: with 5 skins, index 7 gives 2. The guard avoids a remainder by zero for an empty
  // catalogue, where at() then throws.
  if (SkinCount() > 0) skinIndex %= SkinCount();
  const char* attribute = GameConfig::Ins().isRevavAzoVersion ? "SkinRevavAzo" : "Skin";
  return Attribute(ItemType::PlayerSkin, skinIndex, attribute).ValueAsTexture();
}

const std::string& SkinName(int skinIndex) {
  return Items(ItemType::PlayerSkin).at(skinIndex % SkinCount())->name;
}

const std::string& ModelName(int modelIndex) {
  return Items(ItemType::PlayerEvolution).at(modelIndex)->name;
}

SceneObject& HeroTemplate(int modelIndex) {
  return *Attribute(ItemType::PlayerEvolution, modelIndex, "Model").ValueAsTemplate();
}

Color HairColor(int modelIndex) {
  return Attribute(ItemType::PlayerEvolution, modelIndex, "HairColor").ValueAsColor();
}

Player& CreateHero(int modelIndex, int skinIndex, Ref<SceneObject> parent) {
  Player& hero = LoadPlayer(HeroTemplate(modelIndex), PlayerPos::Player1, parent);
  EquipHero(hero);
  // Passes -1 where CreateOpponent passes a skin index; the hero's skin is set by UpdateSkin
  // below.
  hero.SetUpPlayerConfig(GameConfig::Ins().MainPlayer(), -1);
  hero.UpdateSkin(HeroSkin(skinIndex));
  hero.UpdateHairColor(HairColor(modelIndex));
  return hero;
}

void EquipHero(Player& hero) {
  LoadWeapons(hero, GameConfig::Ins().MainPlayer(), false);
}

Player& CreateOpponent(const PlayerConfig& config, Ref<SceneObject> parent) {
  // CheckLevels vouches for the playerTemplate of each level's opponent; a config from elsewhere
  // must have one too.
  Player& opponent = LoadPlayer(*config.playerTemplate, PlayerPos::Player2, parent);
  LoadWeapons(opponent, config, true);
  opponent.SetUpPlayerConfig(config, UserSaveData::Ins()->lastEnemySkinIndex);
  return opponent;
}

}  // namespace edgewise::fighter_builder

/*
 * Gives a fighter its main weapon and shield, and switches their models, light and charge
 * projectile. LoadWeapon sets the animator controllers, then has LoadKatana and LoadShield fill
 * mainWp, subWp, subWpInHand and weaponVFX, on which the other methods work. The shield exists
 * twice, on the hip and in the hand, and EquipSubWp shows one of the two. LoadWeapon removes no
 * earlier models itself, so RemoveWeapon belongs before a reload.
 */
#include "engine/base/random.h"
#include "engine/scene/templates.h"
#include "game/effects/utility_handler.h"
#include "game/fighter/fighter_rules.h"
#include "game/fighter/katana_mount.h"
#include "game/fighter/player.h"
#include "game/fighter/weapon_vfx.h"
#include "game/user_save_data.h"
#include "platform/log.h"

namespace edgewise {
namespace {

// How things hang on their anchors. The models' anchors are set back by as much.
constexpr Vec3 kHipShieldPosition{0.053f, -0.037f, -0.044f};
constexpr Vec3 kChargePosition{-0.5f, -0.5f, 0};

// The hero's model follows from the level; an opponent's is drawn from a range that also depends
// on the number of models and on whether this is a boss level.
const WeaponModel& ChooseModel(const WeaponConfig& weapon, int heroLevel, bool isRandom) {
  if (!isRandom) return weapon.ModelAt(heroLevel);
  const auto range =
      fighter_rules::OpponentWeapons(heroLevel, std::ssize(weapon.models), DuelHost::Current().IsBossLevel());
  return weapon.ModelAt(Random().Int(range.first, range.end));
}

}  // namespace

void Player::LoadWeapon(const WeaponConfig& wpType, const WeaponConfig& subWpType, bool isRandom) {
  currentWeapon = wpType.weaponType;
  animator->SetController(wpType.animatorController);
  shieldAnimator->SetController(wpType.animatorController);
  allClips = wpType.animatorController->clips;
  std::erase_if(allClips, [](const auto& clip) { return clip->Name() == "Idle"; });

  const UserSaveData& save = *UserSaveData::Ins();
  const Layer layer = Layer::Named(isRandom ? "Weapon" : "Character");
  LoadKatana(ChooseModel(wpType, save.currentIndexWeapon, isRandom), layer);
  // Must follow LoadKatana, which looks up weaponVFX; without one the colour is ignored.
  UpdateWeaponVFXColor(wpType.ModelAt(save.currentIndexWeapon).vfxWeapon);
  LoadShield(ChooseModel(subWpType, save.currentIndexSubWeapon, isRandom), layer);
  EquipSubWp(false);
}

void Player::LoadKatana(const WeaponModel& model, Layer layer) {
  mainWp = MountKatana(*model.weaponModel, spineWeaponRight);
  UtilityHandler::SetLayerRecursively(*mainWp, layer);
  // The search includes inactive children, so an effect that starts switched off is found too.
  weaponVFX = mainWp->GetInChildren<WeaponVFX>(Inactive::Include);

  if (!model.subWeaponModel) return;
  mainWpInHand = Instantiate(*model.subWeaponModel, spineWeaponRight);
}

void Player::LoadShield(const WeaponModel& model, Layer layer) {
  subWp = Instantiate(*model.weaponModel, spineHip);
  ChangeLayer(*subWp, layer);
  subWpInHand = Instantiate(*model.subWeaponModel, spineWeaponLeft);
  UtilityHandler::SetLayerRecursively(*subWpInHand, layer);
}

// Equipping hides the hip shield and shows the one in the hand; false does the reverse. Checking
// subWp is enough, as LoadShield creates both.
void Player::EquipSubWp(bool isEquip) {
  if (!subWp) return log::Error("null wub");
  subWp->SetActive(!isEquip);
  subWp->SetLocalPosition(kHipShieldPosition);
  subWpInHand->SetActive(isEquip);
  subWpInHand->SetLocalPosition({0, 0, 0});
}

void Player::RemoveWeapon() {
  for (Ref<SceneObject>* weapon : {&mainWp, &subWp, &subWpInHand}) {
    // The member is emptied before the object is destroyed, so a second call finds nothing to do.
    if (*weapon) std::exchange(*weapon, {})->Destroy();
  }
}

void Player::UpdateWeaponVFXColor(Color color) {
  if (weaponVFX) weaponVFX->ChangeColor(color);
}

void Player::SetWeaponEffect(bool isOn) {
  if (weaponVFX) weaponVFX->SetActive(isOn);
}

// Changes the children of obj, not the layer of obj itself.
void Player::ChangeLayer(SceneObject& obj, Layer layer) {
  for (SceneObject* child : obj.Children()) child->layer = layer;
}

void Player::PreprareForKamehameha(Ref<SceneObject> prepareProjectitle) {
  ClearBoosts();
  PlantModels();
  animator->SetTrigger("PrepareKamehame");
  projectTile = prepareProjectitle;
  // The parent comes first because the position after it is relative to the hand. The projectile
  // must not be null here, unlike in DOKamehamehaaaaaa.
  projectTile->SetParent(rightHand);
  projectTile->SetLocalPosition(kChargePosition);
  projectTile->SetActive(true);
}

void Player::DOKamehamehaaaaaa() {
  animator->SetTrigger("Kamehamehaaa");
  if (!projectTile) return;
  projectTile->SetParent({});
  projectTile->SetActive(false);
}

}  // namespace edgewise

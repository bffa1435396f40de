#pragma once

#include "engine/scene/component.h"

/// The small stages that present a katana or a shield outside the duel.
namespace edgewise {

class Camera;
class ParticleSystem;
struct WeaponModel;

/// Shows the weapon that was just won, in a portal of its colours, behind the new-weapon dialog.
class UnlockWeapon final : public Component {
 public:
  /// They stage the saved katana and the saved shield.
  void LoadNextWeapon();
  void LoadNextShield();
  /// They exchange the chest room, and the lucky wheel, for the new-weapon dialog.
  void Show();
  void ShowShield();
  static void ChangeColorParticle(ParticleSystem& particle, Color color);

  Ref<SceneObject> weaponParent;
  /// Where `weaponParent` stands for each kind, whose models lie differently.
  Ref<SceneObject> katanaStand, shieldStand;
  Ref<ParticleSystem> basicZone, portalDust, glowCircle;
  int currentShield = 0;

 private:
  SceneObject& Stage(const WeaponModel& entry);

  EDGEWISE_FIELDS(UnlockWeapon, (Component), weaponParent, katanaStand, shieldStand, basicZone, portalDust,
                  glowCircle)
};

/// A camera that draws one prize into a render target: a katana turning, or a shield at rest.
class CameraReviewWeapon final : public Component {
 public:
  /// Both take a template, and do nothing without one.
  void InitReviewWeapon(Ref<SceneObject> model);
  void InitReviewShieldWeapon(Ref<SceneObject> model);

  Ref<Camera> cam;
  Ref<SceneObject> parentWp;
  /// The model on show, and the part of it that turns.
  Ref<SceneObject> currentWp, mainWp;
  bool isShield = false;
  int currentWPIndex = 0;

 private:
  void OnLateUpdate() override;
  /// The new model's mesh, or empty when nothing changed.
  Ref<SceneObject> Replace(Ref<SceneObject> model);

  EDGEWISE_FIELDS(CameraReviewWeapon, (Component), cam, parentWp, currentWp, mainWp, isShield)
};

}  // namespace edgewise

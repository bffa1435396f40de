/*
 * Puts weapon models on show, for a newly won prize and for review. Both stages go through
 * PutOnShow, which makes a copy under a holder and moves it to the holder's layer. UnlockWeapon
 * shifts one holder between the katana and shield stands and tints the effects to suit the model,
 * while CameraReviewWeapon swaps its current model for another and keeps a blade's mesh turning.
 */
#include "game/duel/weapon_stages.h"

#include "core/views/dialog_manager.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

struct Pose {
  Vec3 position, euler;
};

constexpr Pose kUnlockedShield{{-0.043f, 0, -0.23f}, {-45, 90, -135}};
constexpr Pose kReviewedShield{{-0.153f, 0.261f, 0}, {0, 180, 0}};
constexpr Vec3 kReviewSlant{45, 45, 0};
// A full turn takes 3.6 seconds.
constexpr float kDegreesPerSecond = -100;

void Place(SceneObject& object, const Pose& pose) {
  object.SetLocalPosition(pose.position);
  object.SetLocalEuler(pose.euler);
}

/// A copy on the holder's layer, which is all that the stage's camera sees.
SceneObject& PutOnShow(SceneObject& model, SceneObject& holder) {
  SceneObject& copy = Instantiate(model, holder);
  // Clears the position and rotation that came with the template, so the copy sits exactly on its
  // holder.
  Place(copy, {});
  copy.ForEachInTree([&](SceneObject& part) { part.layer = holder.layer; });
  return copy;
}

SceneObject& MeshOf(SceneObject& model) {
  return model.GetInChildren<MeshRenderer>()->Object();
}

void ExchangeForNewWeaponDialog(const std::string& dialogName) {
  DialogManager& dialogs = *DialogManager::Ins();
  // The old dialog may already be gone; the new one receives its name either way.
  if (const Ref<Dialog> dialog = dialogs.FindDialog(dialogName)) dialog->Hide();
  dialogs.ShowWithParams("NewWeapon", {dialogName});
}

}  // namespace

EDGEWISE_COMPONENT(UnlockWeapon)
EDGEWISE_COMPONENT(CameraReviewWeapon)

void UnlockWeapon::LoadNextWeapon() {
  // Keeping the local pose makes the holder take up its place relative to the new stand.
  weaponParent->SetParent(katanaStand, Keep::Local);
  Stage(GameConfig::Ins().FindWeapon(WEAPON_TYPE::ZORORO)->ModelAt(UserSaveData::Ins()->currentIndexWeapon));
}

void UnlockWeapon::LoadNextShield() {
  weaponParent->SetParent(shieldStand, Keep::Local);
  const WeaponConfig& shields = *GameConfig::Ins().FindWeapon(WEAPON_TYPE::SHIELD);
  // The pose goes on the mesh inside the model, because PutOnShow has reset only the model's root.
  Place(MeshOf(Stage(shields.ModelAt(UserSaveData::Ins()->currentIndexSubWeapon))), kUnlockedShield);
}

// The effects are tinted even when the model already on the stage is kept.
SceneObject& UnlockWeapon::Stage(const WeaponModel& entry) {
  ChangeColorParticle(*basicZone, entry.vfxReviewBasicZone);
  ChangeColorParticle(*portalDust, entry.vfxReviewPortalDust);
  ChangeColorParticle(*glowCircle, entry.vfxReviewGlowCircle);
  // Copies are named apart from their templates, so in practice a prize is staged anew each time.
  const auto staged = weaponParent->Children();
  if (!staged.empty() && staged.front()->name == entry.weaponModel->name) return *staged.front();
  for (SceneObject* model : staged) model->Destroy();
  return PutOnShow(*entry.weaponModel, *weaponParent);
}

void UnlockWeapon::Show() {
  ExchangeForNewWeaponDialog("Gacha");
}

void UnlockWeapon::ShowShield() {
  ExchangeForNewWeaponDialog("LuckySpin");
}

void UnlockWeapon::ChangeColorParticle(ParticleSystem& particle, Color color) {
  particle.startColor = color;
}

// Returns the new model's mesh, or nothing when there is no current model, none is given, or both
// have the same name. Callers then leave the stage as it is, so a model must already be in place
// before the first swap.
Ref<SceneObject> CameraReviewWeapon::Replace(Ref<SceneObject> model) {
  if (!currentWp || !model || currentWp->name == model->name) return {};
  currentWp->Destroy();
  currentWp = PutOnShow(*model, *parentWp);
  // Only the mesh is posed and turned, so a blade's glow would be left behind.
  for (const Ref<ParticleSystem>& glow : currentWp->GetAllInChildren<ParticleSystem>())
    glow->SetEnabled(false);
  return MeshOf(*currentWp);
}

void CameraReviewWeapon::InitReviewWeapon(Ref<SceneObject> model) {
  const Ref<SceneObject> mesh = Replace(model);
  if (!mesh) return;
  // Hands the mesh to OnLateUpdate, which turns it. The shield variant sets only a pose and leaves
  // mainWp alone.
  mainWp = mesh;
  mainWp->SetRotation(LookRotation(cam->Object().LocalEuler() + kReviewSlant));
}

void CameraReviewWeapon::InitReviewShieldWeapon(Ref<SceneObject> model) {
  if (const Ref<SceneObject> mesh = Replace(model)) Place(*mesh, kReviewedShield);
}

void CameraReviewWeapon::OnLateUpdate() {
  // Scaled by the frame's time, so the speed does not depend on the frame rate: a frame of 0.02
  // seconds turns the mesh by -2 degrees.
  if (mainWp) mainWp->Rotate({0, kDegreesPerSecond * Time::Delta(), 0});
}

}  // namespace edgewise

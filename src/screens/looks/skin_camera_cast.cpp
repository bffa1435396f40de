/*
 * Builds, dresses and removes the figures that the shows of SkinCamera use. Stage creates a
 * fighter at an anchor, MakeAura copies a model's animator for the glow, and Tint turns a model
 * black or gives its colours back. StartEffect borrows a particle effect from the pool, and
 * EndEffect returns it with its scale and layer reset. Clear takes the stage down before a new
 * show and on hiding.
 */
#include "engine/scene/templates.h"
#include "game/duel/fighter_builder.h"
#include "game/effects/particle_effect_manager.h"
#include "game/effects/pooled_effect.h"
#include "game/effects/utility_handler.h"
#include "game/fighter/player_listener.h"
#include "screens/looks/skin_camera.h"

namespace edgewise {
namespace {

// Position and rotation are the anchor's in the world, but the scale is its local one.
void StandAt(SceneObject& object, const SceneObject& anchor) {
  object.SetPosition(anchor.Position());
  object.SetRotation(anchor.Rotation());
  object.SetLocalScale(anchor.LocalScale());
}

/// Leaves out shadows, trails and particles.
std::vector<Ref<Renderer>> MeshesOf(SceneObject& model) {
  std::vector<Ref<Renderer>> meshes = model.GetAllInChildren<Renderer>();
  std::erase_if(meshes, [](const Ref<Renderer>& part) {
    return !part.As<MeshRenderer>() && !part.As<SkinnedMeshRenderer>();
  });
  return meshes;
}

/// Face, gear and weapons too, or they would give a silhouette away.
void Tint(Player& fighter, Color body, Color hair) {
  for (const Ref<Renderer>& part : MeshesOf(fighter.animator->Object())) part->OwnMaterial().color = body;
  fighter.UpdateSkinColor(body);
  fighter.UpdateHairColor(hair);
}

void Dismiss(Ref<SceneObject> object) {
  if (!object) return;
  object->SetActive(false);
  object->Destroy();
}

}  // namespace

Ref<SceneObject> SkinCamera::Stage(int modelIndex, int skinIndex, const SceneObject& anchor) {
  Player& fighter = fighter_builder::CreateHero(modelIndex, skinIndex, Object());
  // A duellist stands side-on; here it faces the way of its anchor.
  fighter.animator->Object().SetLocalRotation(kNoRotation);
  StandAt(fighter.Object(), anchor);
  UtilityHandler::SetLayerRecursively(fighter.Object(), Object().layer);
  return fighter.Object();
}

void SkinCamera::MakeAura(Animator& model) {
  shieldAnimator = Instantiate(model, Object());
  // The copy brings the model's listener along, and without this the aura would answer the
  // gesture's events a second time.
  shieldAnimator->Get<PlayerListener>()->IgnoreEvent();
  SceneObject& aura = shieldAnimator->Object();
  StandAt(aura, *middleTransfrom);
  for (const Ref<Renderer>& part : MeshesOf(aura)) part->SetMaterial(GameConfig::Ins().powerdMat);
  aura.SetActive(false);
}

void SkinCamera::MakeSilhouette(SceneObject& model) {
  Tint(*model.Get<Player>(), kBlack, kBlack);
}

void SkinCamera::RevealNextModel() {
  // ShowModel kept the hair colour, as the silhouette has painted it black.
  Tint(*nextModelObject->Get<Player>(), kWhite, evolutionHairColor);
}

void SkinCamera::StartEffect(SceneObject& parent) {
  constexpr float kUntilHidden = 99999, kScale = 0.5f;
  constexpr Vec3 kBelowFeet{0, -0.1f, 0};
  EndEffect();
  evolutionFx =
      ParticleEffectManager::Ins()->ShowFx("PowerIncrease", parent, parent.Position(), kUntilHidden);
  SceneObject& effect = evolutionFx->Object();
  effect.SetLocalScale(kScale);
  effect.SetLocalPosition(kBelowFeet);
  // Noted before the next line overwrites it, so that EndEffect can restore it.
  effectLayer_ = effect.layer;
  UtilityHandler::SetLayerRecursively(effect, Object().layer);
}

void SkinCamera::EndEffect() {
  if (!evolutionFx) return;
  // Emptied at the same time, so a second EndEffect does nothing.
  SceneObject& effect = std::exchange(evolutionFx, {})->Object();
  PooledEffect::Of(effect).Release();
  effect.SetLocalScale(1);
  UtilityHandler::SetLayerRecursively(effect, effectLayer_);
}

void SkinCamera::Clear() {
  // Routines stop first, as they would go on to use the models removed below. The effect goes
  // before the models, since it hangs on one of them and belongs to the pool.
  StopRoutines();
  EndEffect();
  for (Ref<SceneObject>* model : {&currentSkinObject, &nextModelObject, &nextModelObjectContinue})
    Dismiss(std::exchange(*model, {}));
  if (shieldAnimator) Dismiss(std::exchange(shieldAnimator, {})->Object());
  wings->SetActive(false);
  transformation->SetActive(false);
}

}  // namespace edgewise

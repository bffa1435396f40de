#pragma once

#include "game/duel_links.h"

namespace edgewise {

class Animator;
class ParticleSystem;
class SfxPlayer;

/// The stage behind the skin and evolution screens; inactive while nothing is on it. Every show is built
/// round a pulse, in which a glowing copy of the model swells and shrinks back, and ends with an event of the
/// hub.
class SkinCamera final : public SkinStage {
 public:
  /// The hero in the skin on offer, which is never the one it wears. Ends with `onUpdateSkinDone`.
  void ShowSkin() override;
  /// Pulses again. Ends with `onUpdateSkinDoneAfter`.
  void ShowSkinDoneAfter() override;
  /// The hero steps aside for its next model, a silhouette until the pulse is over. Ends with
  /// `onEvolutionDone`, unless there is no next model.
  void ShowModel() override;
  /// Pulses again. Ends with `onEvolutionDone`.
  void EvolDone() override;
  void Hide() override;

  Ref<SceneObject> middleTransfrom, leftTransfrom, rightTransfrom, outTransfrom;
  Ref<SfxPlayer> sfxPlayer;
  /// Scenery for the models that do not stand in the middle.
  Ref<SceneObject> wings;
  /// Plays when it is activated, as a model takes its colours or a look is taken.
  Ref<SceneObject> transformation;

 private:
  // The cast (skin_camera_cast.cpp).
  Ref<SceneObject> Stage(int modelIndex, int skinIndex, const SceneObject& anchor);
  void MakeAura(Animator& model);
  static void MakeSilhouette(SceneObject& model);
  void RevealNextModel();
  void StartEffect(SceneObject& parent);
  void EndEffect();
  void Clear();

  // The shows (skin_camera.cpp).
  Routine UpdateSkin();
  Routine UpdateSkinDoneAfter();
  Routine Evoluting();
  Routine PulseSkin();
  Routine PulseNextModel();
  Routine Pulse(Animator& model, SceneObject& effectParent);
  void Announce();
  void ChangePlaces();
  void Flash();

  Ref<SceneObject> currentSkinObject, nextModelObject, nextModelObjectContinue;
  /// `shieldAnimator` is the aura's.
  Ref<Animator> currentAnimator, shieldAnimator, nextAnimator, nextAnimatorContinue;
  Ref<ParticleSystem> evolutionFx;
  Color evolutionHairColor = kWhite;
  /// Where the pool's effect goes back to.
  Layer effectLayer_;

  EDGEWISE_FIELDS(SkinCamera, (SkinStage), middleTransfrom, leftTransfrom, rightTransfrom, outTransfrom,
                  sfxPlayer, wings, transformation)
};

}  // namespace edgewise

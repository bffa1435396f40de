/*
 * Directs the shows on the stage as coroutines timed in game seconds. ShowSkin and ShowModel clear
 * the stage, build the cast and start a routine; ShowSkinDoneAfter and EvolDone reuse that cast,
 * so they need the matching show to have run first. The routines share Pulse and report their end
 * through GameEvent.
 */
#include "screens/looks/skin_camera.h"

#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "game/duel/fighter_builder.h"
#include "game/game_event.h"
#include "game/user_save_data.h"

namespace edgewise {
namespace {

constexpr const char* kGesture = "PowerUp";
// Game seconds.
constexpr float kLeadIn = 0.3f, kSwellTime = 1, kStepTime = 1, kEntranceTime = 2;
constexpr float kPulseScales[] = {1.5f, 1};
constexpr float kRetiredScale = 0.5f;

Ref<Animator> AnimatorOf(SceneObject& fighter) {
  return fighter.Get<Player>()->animator;
}

/// The offers go round the list, and so come by the skin that is worn again and again.
void PassOverWornSkin(UserSaveData& save) {
  // Compared modulo the number of skins, as nextPlayerSkinIndex may run past the list: with 5
  // skins, 2 worn and 7 next, the difference of 5 is a match and next becomes 8.
  if ((save.nextPlayerSkinIndex - save.mainPlayerSkinIndex) % fighter_builder::SkinCount() == 0)
    ++save.nextPlayerSkinIndex;
}

}  // namespace

EDGEWISE_COMPONENT(SkinCamera)

void SkinCamera::ShowSkin() {
  Clear();
  Object().SetActive(true);
  UserSaveData& save = *UserSaveData::Ins();
  PassOverWornSkin(save);
  // A saved index past the last model shows the last one.
  const int modelIndex = std::min(save.mainPlayerModelIndex, fighter_builder::ModelCount() - 1);
  currentSkinObject = Stage(modelIndex, save.nextPlayerSkinIndex, *middleTransfrom);
  currentAnimator = AnimatorOf(*currentSkinObject);
  MakeAura(*currentAnimator);
  StartRoutine(UpdateSkin());
}

void SkinCamera::ShowSkinDoneAfter() {
  Object().SetActive(true);
  StartRoutine(UpdateSkinDoneAfter());
}

void SkinCamera::ShowModel() {
  Clear();
  Object().SetActive(true);
  const int index = UserSaveData::Ins()->mainPlayerModelIndex,
            skin = UserSaveData::Ins()->mainPlayerSkinIndex;
  // Leaves an empty stage, and no routine that could raise onEvolutionDone.
  if (index + 1 >= fighter_builder::ModelCount()) return;
  wings->SetActive(true);

  currentSkinObject = Stage(index, skin, *middleTransfrom);
  currentAnimator = AnimatorOf(*currentSkinObject);
  nextModelObject = Stage(index + 1, skin, *rightTransfrom);
  nextAnimator = AnimatorOf(*nextModelObject);
  evolutionHairColor = fighter_builder::HairColor(index + 1);
  MakeAura(*nextAnimator);
  MakeSilhouette(*nextModelObject);
  // The model after next waits at outTransfrom, to step into the place that the next one leaves.
  // When there is none, the reference stays empty from Clear, and ChangePlaces checks for that.
  if (index + 2 < fighter_builder::ModelCount()) {
    nextModelObjectContinue = Stage(index + 2, skin, *outTransfrom);
    nextAnimatorContinue = AnimatorOf(*nextModelObjectContinue);
    MakeSilhouette(*nextModelObjectContinue);
  }
  StartRoutine(Evoluting());
}

void SkinCamera::EvolDone() {
  Flash();
  StartRoutine(PulseNextModel());
}

void SkinCamera::Hide() {
  Clear();
  Object().SetActive(false);
}

Routine SkinCamera::UpdateSkin() {
  co_await PulseSkin();
  GameEvent::Ins()->onUpdateSkinDone();
}

Routine SkinCamera::UpdateSkinDoneAfter() {
  Flash();
  co_await PulseSkin();
  GameEvent::Ins()->onUpdateSkinDoneAfter();
}

Routine SkinCamera::Evoluting() {
  co_await Seconds(kLeadIn);
  Announce();
  currentAnimator->SetTrigger(kGesture);
  // Not awaited: the models move during the pulse, and the slowest move, of 2 seconds, ends along
  // with it.
  ChangePlaces();
  co_await PulseNextModel();
  Flash();
}

Routine SkinCamera::PulseSkin() {
  co_await Seconds(kLeadIn);
  Announce();
  co_await Pulse(*currentAnimator, currentAnimator->Object());
}

Routine SkinCamera::PulseNextModel() {
  co_await Pulse(*nextAnimator, *nextModelObject);
  RevealNextModel();
  GameEvent::Ins()->onEvolutionDone();
}

Routine SkinCamera::Pulse(Animator& model, SceneObject& effectParent) {
  SceneObject& aura = shieldAnimator->Object();
  model.SetTrigger(kGesture);
  aura.SetActive(true);
  shieldAnimator->Mirror(model);
  StartEffect(effectParent);
  // Up to 1.5 in the first second and back to 1 in the next, so a later pulse starts from 1 again.
  for (const float scale : kPulseScales) {
    ScaleTo(aura, scale, kSwellTime);
    co_await Seconds(kSwellTime);
  }
  aura.SetActive(false);
}

void SkinCamera::Announce() {
  sfxPlayer->Play("PowerIncrease");
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::EVOLUTION);
}

void SkinCamera::ChangePlaces() {
  ScaleTo(*currentSkinObject, kRetiredScale, kStepTime);
  MoveTo(*currentSkinObject, leftTransfrom->Position(), kStepTime);
  ScaleTo(*nextModelObject, 1, kStepTime);
  MoveTo(*nextModelObject, middleTransfrom->Position(), kStepTime);
  if (nextModelObjectContinue) MoveTo(*nextModelObjectContinue, rightTransfrom->Position(), kEntranceTime);
}

void SkinCamera::Flash() {
  // Switched off first, since activating what is already active would not play it again.
  transformation->SetActive(false);
  transformation->SetActive(true);
}

}  // namespace edgewise

/*
 * Translates between the hero's numbered moves and the animator's named triggers, and carries the
 * clips' hit event back to CharacterControl. Trigger hashes are built on first need and kept in
 * two lists indexed by combo.
 */
#include "minigames/circle/character_databinding.h"

#include "engine/scene/register.h"
#include "minigames/circle/character_control.h"

namespace edgewise {
namespace {

/// The hash of the trigger for a combo; `hashes` grows to hold it.
int Trigger(std::vector<int>& hashes, const std::string& prefix, int combo) {
  // For combo 2 and an empty list it adds the prefix with 1, 2 and 3 and returns the third. A
  // negative combo adds nothing, and at() throws.
  while (std::ssize(hashes) <= combo)
    hashes.push_back(AnimatorHash(prefix + std::to_string(hashes.size() + 1)));
  return hashes.at(combo);
}

}  // namespace

EDGEWISE_COMPONENT(CharacterDatabinding, Hit, IgnoreCallEvent, PlaySound)

void CharacterDatabinding::OnCreate() {
  constexpr int kLastKnownCombo = 4;
  characterControl = Object().GetInParents<CharacterControl>();
  // Fills numbers 1 to 5 ahead of the fight; a higher combo still extends the list.
  Trigger(stringToHashCombo, "Attack", kLastKnownCombo);
  Trigger(stringToHashGetHit, "GetHit", kLastKnownCombo);
}

void CharacterDatabinding::PlayAttack(int combo) {
  anim->SetTrigger(Trigger(stringToHashCombo, "Attack", combo));
}

void CharacterDatabinding::PlayHit(int combo) {
  anim->SetTrigger(Trigger(stringToHashGetHit, "GetHit", combo));
}

void CharacterDatabinding::SetIsDead(bool isDead) {
  // The old value must be read before it is overwritten. This way the fall plays once, even if
  // further blows report the death again.
  if (isDead && !anim->GetBool(KEY_DEAD)) anim->SetTrigger(DEAD);
  anim->SetBool(KEY_DEAD, isDead);
}

void CharacterDatabinding::Hit() {
  if (!ignoreEvent && characterControl) characterControl->Hit();
}

}  // namespace edgewise

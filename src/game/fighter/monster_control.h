#pragma once

#include "engine/animation/state_behaviour.h"
#include "game/fighter/player.h"

namespace edgewise {

class MonsterControl;

/// On a monster's model: its animator's parameters, and the events of its clips.
class MonsterDataBinding final : public Component {
 public:
  static constexpr int KEY_MoveSpeed = AnimatorHash("MoveSpeed"), KEY_Hit = AnimatorHash("Hit"),
                       KEY_ComboIndex = AnimatorHash("ComboIndex"), KEY_PlayCombo = AnimatorHash("PlayCombo"),
                       KEY_Dead = AnimatorHash("Dead");

  void SetMoveSpeed(float speed) { anim->SetFloat(KEY_MoveSpeed, speed); }
  void SetComboIndex(int index) { anim->SetInt(KEY_ComboIndex, index); }
  void SetPlayCombo(int combo) { anim->SetInt(KEY_PlayCombo, combo); }
  void SetIsHit(bool isHit);
  void SetDead(bool isDead);
  float TimeHit() const { return hitClip->Length(); }
  const std::string& NameHit() const { return hitClip->Name(); }

  void Hit();
  void PlaySound();

  void Check(const ContentNode& node) const;

  Ref<Animator> anim;
  Asset<AnimationClip> hitClip;  ///< Its one reaction.
  Ref<MonsterControl> monsterControl;

  EDGEWISE_FIELDS(MonsterDataBinding, (Component), anim, hitClip, monsterControl)
};

/// A boss without weapons, face or boosts. It is never knocked down, and its animator finds its own way back
/// from a reaction.
class MonsterControl final : public Player {
 public:
  void LoadWeapon(const WeaponConfig&, const WeaponConfig&, bool) override {}
  void EquipSubWp(bool) override {}

  Ref<MonsterDataBinding> dataBinding;

 private:
  void AnimateStep(MoveStepType step) override;
  void AnimateHalt() override { dataBinding->SetMoveSpeed(0); }
  const AnimData& ChooseFinisher(const std::vector<AnimRefData>& combo) const override {
    return AnimOf(combo.front());
  }
  void OnTargetDown() override {}
  std::string ReactionTo(const HitData&) const override { return dataBinding->NameHit(); }
  float ReactionLength(const HitData&) const override { return dataBinding->TimeHit(); }
  void PlayFall(const HitData&) override { CrossFade("Die", kQuickFade); }
  void EndReaction(const HitData&, bool) override { isLaydown = isBeingHit = false; }
  std::string HurtSound(int number) const override { return "EnemyHurt" + std::to_string(number); }

  EDGEWISE_FIELDS(MonsterControl, (Player), dataBinding)
};

/// Clears a monster's combo parameters as it enters the state `stateName`.
class StateMonster final : public StateBehaviour {
 public:
  void OnStateEnter(Animator& animator, const std::string& state) override;

  std::string stateName;
  Ref<MonsterDataBinding> dataBinding;

  EDGEWISE_FIELDS(StateMonster, (StateBehaviour), stateName)
};

}  // namespace edgewise

#pragma once

#include <optional>
#include <vector>

#include "engine/render/renderer.h"
#include "game/config/fighter_config.h"
#include "minigames/circle/attack_info.h"
#include "minigames/circle/character_databinding.h"
#include "minigames/circle/health_control.h"

namespace edgewise {

enum class CHARACTER_STATE { IDLE, COMBO };

/// The circle battle's hero. It faces the innermost enemy and chains the strikes of its combo; a strike asked
/// for during another follows it. Once fallen, it stays down.
class CharacterControl final : public Component, public IHitable<AttackInfoConfigData> {
 public:
  void Attack();
  void DoAttack(const AttackInfoConfigData& attackInfoData, CHARACTER_STATE state, int combo);
  /// The end of a strike or of a flinch.
  void Ready();
  /// The blade arrives, at whatever stands ahead and in reach.
  void Hit();
  /// Without data it is an enemy's blow, the only kind that costs health.
  void HitHandle(const AttackInfoConfigData* attackData) override;
  void LoadSkin(Asset<Texture> skin, Color hairColor, const WeaponConfig& mainWp);
  void Check(const ContentNode& node) const;

  // Authored.
  bool autoAttack = false;
  bool isEnemy = false;
  std::vector<AttackInfoConfigData> currentComboList;
  Ref<CharacterDatabinding> databinding;
  Ref<HealthControl> health;
  LayerMask hitLayerMask;
  float hitRecoveryTime = 0.4f;
  int currentDirection = 0;  ///< The side to which its damage texts are set off.
  Ref<SceneObject> hitPos, pointShowHit;
  Ref<Renderer> bodyMesh, hairRenderer;
  Ref<SceneObject> spineMainWp;

  // The running fight.
  bool continueCombo = false;
  std::optional<AttackInfoConfigData> lastAttack;
  float lastAttackTime = 0;
  int comboIndex = -1;
  CHARACTER_STATE currentState = CHARACTER_STATE::IDLE;

 private:
  void OnStart() override { health->SetUpHealth(HealthControl::kFullHealth); }
  void OnUpdate() override;
  void Strike(int index);
  int NextComboIndex() const { return (comboIndex + 1) % static_cast<int>(currentComboList.size()); }
  void TakeBlow();
  void Flinch(int reaction);

  EDGEWISE_FIELDS(CharacterControl, (Component), autoAttack, isEnemy, currentComboList, databinding, health,
                  hitLayerMask, hitRecoveryTime, currentDirection, hitPos, pointShowHit, bodyMesh,
                  hairRenderer, spineMainWp)
};

}  // namespace edgewise

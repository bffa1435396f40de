#pragma once

#include "game/effects/pool_object.h"
#include "screens/hud/health_bar.h"

namespace edgewise {

/// The two health bars and the level's caption. It mirrors what the hub announces of the fighters, and
/// decides how much the heal boost gives.
class BattleInfoPanel final : public Component {
 public:
  void SetUpPlayerInfo(int level, bool isDoingAnim);
  /// Lays the panel out for the camera in use.
  void RefreshUI();

  void DameOnMe(std::int64_t dame) { mine_.Damage(dame); }
  void DameOnTheir(std::int64_t dame) { theirs_.Damage(dame); }
  void UpdateHP(int hpLevel);
  void UpdatePower(int /*powerLevel*/) {}
  void UserUp20HP();
  void OnRevive();

  const HealthBar& Mine() const { return mine_; }
  const HealthBar& Theirs() const { return theirs_; }

  Ref<Image> mainPlayerAvatar, otherPlayerAvatar;
  Ref<Text> txtLevel, txtMineHP, txtTheirHP;
  Ref<Image> currentMineHPProgress, currentMineBufferHPProgress, currentMineBufferHPProgressIncrease,
      currentMineHPFlash;
  Ref<Image> currentTheirHPProgress, currentTheirBufferHPProgress, currentTheirBufferHPProgressIncrease,
      currentTheirHPFlash;
  /// The model of the floating "+90", beside `txtMineHP`.
  Ref<Text> txtAddHPText;
  std::vector<Ref<UiRect>> avatarGroups;
  Ref<SceneObject> vsIcon;
  HealthBar::Tints hpColor;

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowGain(std::int64_t gain);

  HealthBar mine_, theirs_;
  PoolObject txtAddHpTextPool;

  EDGEWISE_FIELDS(BattleInfoPanel, (Component), mainPlayerAvatar, otherPlayerAvatar, txtLevel, txtMineHP,
                  txtTheirHP, currentMineHPProgress, currentMineBufferHPProgress,
                  currentMineBufferHPProgressIncrease, currentMineHPFlash, currentTheirHPProgress,
                  currentTheirBufferHPProgress, currentTheirBufferHPProgressIncrease, currentTheirHPFlash,
                  txtAddHPText, avatarGroups, vsIcon, hpColor)
};

}  // namespace edgewise

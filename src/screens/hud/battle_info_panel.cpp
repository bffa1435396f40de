/*
 * Draws both fighters' health bars and the "+" texts that float over the player's figure. The bars
 * are built on creation, together with the subscriptions to the game's events, and get their real
 * maximums from SetUpPlayerInfo. Later events change a bar and, where the player gains health,
 * also go through ShowGain.
 */
#include "screens/hud/battle_info_panel.h"

#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/duel/game_manager.h"
#include "game/fighter/player.h"
#include "game/user_save_data.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(BattleInfoPanel)

void BattleInfoPanel::OnCreate() {
  mine_ = HealthBar({currentMineHPProgress, currentMineBufferHPProgress, currentMineBufferHPProgressIncrease,
                     currentMineHPFlash, txtMineHP, hpColor});
  theirs_ = HealthBar({currentTheirHPProgress, currentTheirBufferHPProgress,
                       currentTheirBufferHPProgressIncrease, currentTheirHPFlash, txtTheirHP, hpColor});
  GameEvent& hub = *GameEvent::Ins();
  hub.onDameOnMe.Add(this, &BattleInfoPanel::DameOnMe);
  hub.onDameOnTheir.Add(this, &BattleInfoPanel::DameOnTheir);
  hub.onUpdateHP.Add(this, &BattleInfoPanel::UpdateHP);
  hub.onRevive.Add(this, &BattleInfoPanel::OnRevive);
  hub.onUp20HP.Add(this, &BattleInfoPanel::UserUp20HP);
}

void BattleInfoPanel::OnStart() {
  constexpr int kGainTexts = 5;
  SceneObject& model = txtAddHPText->Object();
  model.SetActive(false);
  // The copies share the model's parent. ShowGain places them by the local position of the health
  // figure, which fits only while both use the same parent space.
  txtAddHpTextPool.CreatePool(model, kGainTexts, {}, model.Parent());
}

void BattleInfoPanel::SetUpPlayerInfo(int /*level*/, bool isDoingAnim) {
  const UserSaveData& save = *UserSaveData::Ins();
  // The level shown and both maximums come from the save, so the level passed in has no effect.
  // The player's health follows its own upgrade level and the rival's follows the enemy level.
  txtLevel->SetText("Level " + std::to_string(save.currentLevel));
  mine_.Reset(GameConfig::Ins().GetHpAtLevel(save.currentMaxHpLevel), isDoingAnim);
  theirs_.Reset(GameConfig::Ins().GetCompHpAtLevel(save.currentLevelEnemy), isDoingAnim);
  RefreshUI();
}

void BattleInfoPanel::RefreshUI() {
  struct Layout {
    Vec2 groupSize;
    float y, scale;
  };
  constexpr Layout kPortrait{{260, 100}, -121, 1}, kLandscape{{360, 100}, 0, 1.6f};
  constexpr float kResizeTime = 1;

  const bool isDuelCamera = GameManager::Ins()->CameraInUse == 0;
  const Layout& layout = isDuelCamera ? kPortrait : kLandscape;
  // The avatar groups grow or shrink over a second, while the position and scale below change at
  // once.
  for (const Ref<UiRect>& group : avatarGroups) SizeTo(*group, layout.groupSize, kResizeTime);
  Get<UiRect>()->SetAnchoredY(layout.y);
  Object().SetLocalScale({layout.scale, layout.scale, 1});
  vsIcon->SetActive(isDuelCamera);
}

void BattleInfoPanel::UpdateHP(int hpLevel) {
  // Taken before the new maximum is set, because the text shows only the difference: going from
  // 100 to 130 shows "+30".
  const std::int64_t before = mine_.Maximum();
  mine_.SetMaximum(GameConfig::Ins().GetHpAtLevel(hpLevel));
  ShowGain(mine_.Maximum() - before);
}

void BattleInfoPanel::UserUp20HP() {
  // A share of the maximum, not of the current health, with the fraction cut off. The bar, the
  // text and the event all use this one amount.
  const auto amount =
      static_cast<std::int64_t>(static_cast<float>(mine_.Maximum()) * GameManager::ADS_ADD_HP);
  mine_.RiseTo(mine_.Current() + amount);
  mine_.Retint();
  log::Error("Percent: {}", mine_.Fraction());
  ShowGain(amount);
  GameEvent::Ins()->onPlayerOneAddHP(amount);
}

void BattleInfoPanel::OnRevive() {
  // Rises to this value, not by it. The text shows the same number, which equals the gain when
  // health stood at zero.
  mine_.RiseTo(Player::kReviveHP);
  ShowGain(Player::kReviveHP);
}

void BattleInfoPanel::ShowGain(std::int64_t gain) {
  constexpr float kDrop = 35, kHover = 0.1f, kDropTime = 0.5f, kFadeTime = 1;
  SceneObject& object = txtAddHpTextPool.GetNextObject();
  Text& text = *object.Get<Text>();
  // The pool reuses its texts, and one may still be moving or fading from an earlier gain. An old
  // fade that finished now would hide the new text.
  KillTweens(object);
  text.SetText("+" + std::to_string(gain));
  // The last showing faded this text to zero, so it has to be made opaque again.
  text.SetAlpha(1);
  const Vec3 figure = txtMineHP->Object().LocalPosition();
  object.SetLocalPosition(figure + Vec3(0, kDrop, 0));
  // The fall waits 0.1 seconds and takes 0.5, while the fade starts at once and takes 1. The text
  // therefore reaches the figure after 0.6 seconds, still partly visible, and fades out there.
  LocalMoveTo(object, figure, kDropTime).SetDelay(kHover);
  FadeTo(text, 0, kFadeTime).OnComplete(object, [&object] { object.SetActive(false); });
}

}  // namespace edgewise

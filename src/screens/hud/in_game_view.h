#pragma once

#include <optional>

#include "core/views/base_view.h"
#include "core/widgets/ui_currency.h"
#include "engine/render/material.h"
#include "game/duel_hud.h"
#include "screens/hud/battle_info_panel.h"
#include "screens/hud/boot_item.h"
#include "screens/hud/evolution_bar.h"
#include "screens/hud/hit_counter.h"
#include "screens/hud/level_info_progress.h"
#include "screens/hud/star_bar.h"
#include "screens/hud/upgrade_field_panel.h"
#include "screens/rewards/ad_ticket.h"

namespace edgewise {

/// The view "InGame", the duel's heads-up display. It takes the tap, offers upgrades and boosts, counts
/// hits and stars, and after the knock-out opens the result.
///
/// It is shown without parameters, or with two bools: whether the health bars appear without counting up,
/// and whether the duel goes on after a revive.
class InGameView final : public View, public DuelHud {
 public:
  // The level's start (in_game_view.cpp).
  void Show(const ViewParams& params) override;
  void OnReachNextLevel() override;
  void ShowChallenge() override;
  void ShowBoss();
  void OpenMMLuckySpin();
  void OpenSettingDialog() { ShowDialog("Setting"); }

  // Turns and boosts (in_game_view_turns.cpp).
  void SetFocusingMe(bool isFocusing) override { isFocusingMe = isFocusing; }
  void OnTapToFight();
  void OnPowerUp();
  void OnUp20HP();
  void OnDefend();

  // The duel's end (in_game_view_knock_out.cpp).
  Vec3 GetPositionKey() override;
  void AnimKey(Action callback) override;
  int SettleStars() override;

  Ref<Button> btnPowerUp, btnDefend, btnUpHP;
  Ref<SceneObject> pnlWinLose;
  Ref<Text> tapToFight;
  Ref<Button> btnTapToFight;
  /// Its parent moves in the top bar.
  Ref<UICurrency> uICurrency;
  Ref<BattleInfoPanel> battleInfoPanel;
  Ref<UpgradeFieldPanel> upgradeFielPanel;
  Ref<Text> txtWinLoseTitle, txtK, txtO;
  /// Its object has a UiGroup to fade by.
  Ref<HitCounter> hitCounter;
  Ref<EvolutionBar> evolutionBar;
  Ref<StarBar> starBar;
  /// These leave by themselves.
  Ref<SceneObject> bossWarning, challengeWarning;
  /// The marks of empty key slots. Each one's parent is its slot, which holds a particle effect.
  std::vector<Ref<SceneObject>> keyDisable;
  Ref<SceneObject> keyField;
  Ref<BootItem> bootPower, bootDefend, bootHP;
  Ref<Button> btnLuckySpin;
  Ref<LevelInfoProgress> levelInfoProgress;
  Ref<SfxPlayer> sfxSound;

  // Nothing drives these; the health panel has the figures that are shown.
  Asset<Material> grayScale;
  std::int64_t mineMaxHP = 0, theirMaxHp = 0, currentMineHP = 0;
  bool isWin = false, hasShowEvolutionView = false;

 private:
  void OnCreate() override;
  void OnWillShow(const ViewParams& params) override;
  void OnWillHide() override;
  void OfferSkinOnce();
  void OfferFreeSpin();
  void RefreshEvolutionBar();
  void UpdateTopBar();
  void OnRevive();

  void OnFocusMe();
  void OnFocusTheir();
  void OnDoingCombo();
  void OnTapCombo(float percentDame, int comboCount);
  void OnHit(std::int64_t dame);
  void OnHitEnemy(std::int64_t dame);
  void BeginTurn();
  void UseBoost(BootItem& boost, const std::string& placement, const Signal<>& effect);

  void OnWin() { OnKnockOut(true); }
  void OnLose() { OnKnockOut(false); }
  void OnKnockOut(bool isWin);
  void ShowKOTxt();
  void EndTurns();
  Routine ShowKOLetters();
  Routine ShowKOAnim(bool isWin);
  Routine ShowKOAnimWithoutResult(bool isWin, Action callback);
  void ClaimReward() { ShowResult(true); }
  void ShowResult(bool isWin);
  void UpdateKey();
  void ResetKeySlots();
  SceneObject& NewestKeyMark() const;

  bool hasShowUnlockView = false;
  /// The skin offer was opened from here, so the next showing starts the level.
  bool isWaitForUnlockView = false;
  bool hasSetupBattleInfo = false;
  /// Until the level's first tap.
  bool isFirstHit = true;
  /// A tap may start a combo.
  bool isFocusingMe = false;
  bool isRevive = false;
  int hitCount = 0;
  /// A boost is bought for the turn in which it was offered.
  AdTicket boostAd_;

  StarBudget budget_;
  int turnCount = 0;
  /// Once the knock-out has counted in what the last combo did not land: the duel's stars.
  std::optional<int> settledStars_;
  int currentComboCount = 0;
  /// Of the hero's running combo, the damage that has not landed yet.
  std::int64_t currentTotalDame = 0;

  EDGEWISE_FIELDS(InGameView, (View), btnPowerUp, btnDefend, btnUpHP, pnlWinLose, tapToFight, btnTapToFight,
                  uICurrency, battleInfoPanel, upgradeFielPanel, txtWinLoseTitle, txtK, txtO, hitCounter,
                  evolutionBar, starBar, bossWarning, challengeWarning, keyDisable, keyField, bootPower,
                  bootDefend, bootHP, btnLuckySpin, levelInfoProgress, sfxSound, grayScale)
};

}  // namespace edgewise

#pragma once

#include <array>

#include "core/views/base_view.h"
#include "screens/chests/chest_odds.h"
#include "screens/chests/gacha_box_item.h"
#include "screens/rewards/ad_ticket.h"

namespace edgewise {

/// "Gacha", the chest room: each key opens a chest of coins or of the hero's next sword. A visit lasts
/// through the new-weapon dialog, and raises `onGachaDone` once, when it ends.
class GachaDialog final : public Dialog {
 public:
  void BtnAdsHandle();
  void BtnNoThanksHandle() { CloseBtnHandle(); }
  /// Ends the visit, unless a sword is about to be presented.
  void CloseBtnHandle();

  Ref<SceneObject> boxTemplate, boxParent;
  std::vector<Ref<SceneObject>> keyObjs;
  Ref<SceneObject> adsPanel, keyPanel, noThanks;
  /// The best prize: the next sword under its title, or coins when there is none.
  Ref<SceneObject> topTitle, reviewWeapon, reviewCash;
  Ref<SfxPlayer> sfxSound;
  Ref<CoinPayout> payout;
  int maxChestCanOpened = 6;

 private:
  static constexpr int kChests = 9;

  void OnCreate() override;
  void OnWillShow(const ViewParams& params) override;
  void OnWillHide() override;
  void OnAppQuit() override { swordCall_.Complete(); }

  void CreateChests();
  void ResetAllChest();
  void PresentBestPrize();
  void UpdateKey();
  bool IsSpent() const;
  void CloseWhenSpent(float delay);
  void GetWeaponUnlock() { isWaitWeaponUnlock = false; }

  void OpenBoxHandle(GachaBoxItem& chest);
  TypeItemGacha CalPrizeInBox();
  /// Grants and saves the prize, and gives its coins.
  std::int64_t GetReward(TypeItemGacha itemType);
  void AnimReward(GachaBoxItem& chest, TypeItemGacha prize, std::int64_t cashReward);

  std::array<Ref<GachaBoxItem>, kChests> boxs;
  bool isInit = false;
  bool isWaitWeaponUnlock = false;
  ChestOdds ratios;
  /// False for a visit that only the save knows of.
  bool isVisiting_ = false;
  Tween closeCall_, swordCall_;
  AdTicket ad_;

  EDGEWISE_FIELDS(GachaDialog, (Dialog), boxTemplate, boxParent, keyObjs, adsPanel, keyPanel, noThanks,
                  topTitle, reviewWeapon, reviewCash, sfxSound, payout, maxChestCanOpened)
};

}  // namespace edgewise

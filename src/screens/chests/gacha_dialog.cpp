/*
 * Runs a visit to the chest room: showing the dialog starts or resumes it from the save, each tap
 * spends a key, draws a prize, grants it and then animates it, and closing clears the visit's
 * counters. The saved chest count and sword flag are enough to rebuild the weights, which follow
 * from the prizes so far. While `isWaitWeaponUnlock` is set, neither the timer nor the close
 * button ends the visit.
 */
#include "screens/chests/gacha_dialog.h"

#include "core/economy/user_currency.h"
#include "core/records/local_data.h"
#include "engine/scene/register.h"
#include "game/config/game_config.h"
#include "game/config/level_rules.h"
#include "game/duel/game_manager.h"
#include "screens/rewards/prize_rules.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(GachaDialog, BtnAdsHandle, BtnNoThanksHandle, CloseBtnHandle)

void GachaDialog::OnCreate() {
  GameEvent::Ins()->OnGetWeaponUnlock.Add(this, &GachaDialog::GetWeaponUnlock);
}

void GachaDialog::OnWillShow(const ViewParams&) {
  constexpr float kLastLookTime = 1;
  if (!std::exchange(isInit, true)) CreateChests();
  // Showing the dialog again in the middle of a visit keeps the chests and weights as they are;
  // only CloseBtnHandle clears the flag.
  if (!std::exchange(isVisiting_, true)) ResetAllChest();
  for (const Ref<GachaBoxItem>& chest : boxs) chest->ForceHideEffect();
  UpdateKey();
  // Also ends a resumed visit whose last chest was already open.
  CloseWhenSpent(kLastLookTime);
}

void GachaDialog::OnWillHide() {
  GameEvent::Ins()->onUpdateKey();
}

void GachaDialog::CreateChests() {
  for (Ref<GachaBoxItem>& chest : boxs) {
    chest = Instantiate(*boxTemplate, *boxParent).Get<GachaBoxItem>();
    chest->OnOpenBox.Assign(this, &GachaDialog::OpenBoxHandle);
  }
}

// A visit that the app's end cut short goes on with the chests, the weights and the sword that it has left:
// every chest before the sword gave coins.
void GachaDialog::ResetAllChest() {
  UserSaveData& save = *UserSaveData::Ins();
  // Only a new visit moves `gachaTimes` on, so a resumed one finds the same table of weights
  // again.
  if (save.chestOpened <= 0) {
    save.chestOpened = 0;
    save.isClaimedTopItem = false;
    ++save.gachaTimes;
  }
  for (int i = 0; i < kChests; ++i) i < save.chestOpened ? boxs[i]->ShowEmptied() : boxs[i]->OpenBox(false);
  isWaitWeaponUnlock = false;
  ratios = prize_rules::EntryFor(GameConfig::Ins().gachaConfigs.gachaRateTimes, save.gachaTimes).gachaRate;
  // The flag counts as 0 or 1: with four chests opened and the sword claimed, three coin steps are
  // replayed and then the sword's. Coins won after the sword are replayed as if before it, which
  // changes no prize, since CalPrizeInBox no longer draws by then.
  for (int i = save.isClaimedTopItem; i < save.chestOpened; ++i)
    chest_odds::AfterChest(ratios, TypeItemGacha::CASH);
  if (save.isClaimedTopItem) chest_odds::AfterChest(ratios, TypeItemGacha::WEAPON);
  PresentBestPrize();
}

// Once the visit has given its sword, that sword stays the prize on show.
void GachaDialog::PresentBestPrize() {
  const UserSaveData& save = *UserSaveData::Ins();
  const WEAPON_TYPE type = GameConfig::Ins().MainPlayer().weaponType;
  const Ref<SceneObject> sword =
      prize_rules::NextModel(type, save.currentIndexWeapon - save.isClaimedTopItem);
  // Comes after the replay in ResetAllChest, whose coin steps could otherwise raise the sword's
  // weight again.
  if (!sword) chest_odds::RuleOutSword(ratios);
  SetShown(topTitle, bool(sword));
  SetShown(reviewWeapon, bool(sword));
  SetShown(reviewCash, !sword);
  GameManager::Ins()->ShowReviewWeapon(
      true, sword ? sword : GameConfig::Ins().FindWeapon(type)->models.back().weaponModel);
}

bool GachaDialog::IsSpent() const {
  return UserSaveData::Ins()->chestOpened >= maxChestCanOpened;
}

void GachaDialog::UpdateKey() {
  const int keys = UserSaveData::Ins()->keysGacha;
  if (keys < 0) return;
  for (int i = 0; i < std::ssize(keyObjs); ++i) SetShown(keyObjs[i], i < keys);
  for (const Ref<GachaBoxItem>& chest : boxs) chest->ChangeMatBox(keys == 0);
  const bool offersKeys = keys == 0 && !IsSpent();
  SetShown(keyPanel, !offersKeys);
  SetShown(adsPanel, offersKeys);
  SetShown(noThanks, !isWaitWeaponUnlock);
}

void GachaDialog::CloseWhenSpent(float delay) {
  // Drops an earlier timer first, so that at most one close is pending.
  closeCall_.Kill();
  if (IsSpent() && !isWaitWeaponUnlock) closeCall_ = AfterReal(delay, [this] { CloseBtnHandle(); });
}

void GachaDialog::OpenBoxHandle(GachaBoxItem& chest) {
  constexpr float kLastPrizeTime = 3;
  UserSaveData& save = *UserSaveData::Ins();
  if (!isVisiting_ || save.keysGacha < 1 || IsSpent()) return;
  sfxSound->Play("Click");
  // Key and count change in memory before the prize is drawn; for coins, GetReward saves them
  // together with the payout.
  --save.keysGacha;
  ++save.chestOpened;
  GameEvent::Ins()->onResourceChanged("Sink", "Gacha", "Open_Chest", "Key", 1, save.currentLevel);
  const TypeItemGacha prize = CalPrizeInBox();
  AnimReward(chest, prize, GetReward(prize));
  UpdateKey();
  CloseWhenSpent(kLastPrizeTime);
}

// Whether the sword is gone goes out in the write that grants the prize.
TypeItemGacha GachaDialog::CalPrizeInBox() {
  bool& isClaimedTopItem = UserSaveData::Ins()->isClaimedTopItem;
  const TypeItemGacha prize =
      isClaimedTopItem ? TypeItemGacha::CASH : prize_rules::Draw(ratios, Random()).typeItem;
  isClaimedTopItem |= prize == TypeItemGacha::WEAPON;
  // The weights move after the draw, so a prize affects only the chests that follow.
  chest_odds::AfterChest(ratios, prize);
  return prize;
}

std::int64_t GachaDialog::GetReward(TypeItemGacha itemType) {
  UserSaveData& save = *UserSaveData::Ins();
  if (itemType == TypeItemGacha::WEAPON) {
    prize_rules::GrantNextWeapon(save.currentIndexWeapon, save.currentPowerLevel);
    return 0;
  }
  const std::int64_t coins = prize_rules::DrawCoinPrize();
  // Lives until the function returns and so spans both the save, which holds the spent key, and
  // the credit of the coins.
  const LocalData::Transaction keyAndCoins;
  save.Save();
  CoinPayout::Credit(coins);
  return coins;
}

void GachaDialog::AnimReward(GachaBoxItem& chest, TypeItemGacha prize, std::int64_t cashReward) {
  constexpr float kSwordTime = 1;
  chest.OpenBox(true);
  if (prize == TypeItemGacha::CASH) return chest.ShowRewardCash(cashReward, *payout);
  // Set before OpenBoxHandle goes on to UpdateKey and CloseWhenSpent, which then hide the refusal
  // button and start no timer, even if this was the last chest.
  isWaitWeaponUnlock = true;
  chest.ShowRewardWeapon();
  swordCall_ = AfterReal(kSwordTime, [] { GameManager::Ins()->ShowUnlockWeapon(true); });
}

void GachaDialog::BtnAdsHandle() {
  if (!isVisiting_) return;
  ad_.Ask(this, "gacha", "keyx3", [this] {
    UserSaveData& save = *UserSaveData::Ins();
    // Sets the keys instead of adding to them; UpdateKey shows the offer only at zero keys, so the
    // amount reported below is also the gain.
    save.keysGacha = level_rules::kKeysForChests;
    save.Save();
    GameEvent::Ins()->onResourceChanged("Source", "Gacha", "Ads", "Key", save.keysGacha, save.currentLevel);
    UpdateKey();
  });
}

void GachaDialog::CloseBtnHandle() {
  // The timer and the button both lead here, and the exchange lets only the first call through.
  // While a sword is awaited the test stops early and the visit stays open.
  if (isWaitWeaponUnlock || !std::exchange(isVisiting_, false)) return;
  closeCall_.Kill();
  ad_.Void();
  // A count of zero is what makes ResetAllChest begin a new visit next time.
  UserSaveData::Ins()->chestOpened = 0;
  UserSaveData::Ins()->isClaimedTopItem = false;
  UserSaveData::Ins()->Save();
  UserCurrency::Ins()->Cash().AddValue(0, true);
  Hide();
  GameManager::Ins()->ShowReviewWeapon(false, {});
  // The callback is taken out before it runs, so it fires once, and one that it sets for a later
  // visit is not wiped.
  std::exchange(GameEvent::Ins()->onGachaDone, {})();
}

}  // namespace edgewise

/*
 * Presents a newly won sword or shield and hands control back to the dialog it came from.
 * OnWillShow hides the current view and sets the stats one level back; a second later they count
 * up, and then the button appears that puts the weapon away and closes the dialog.
 */
#include "screens/looks/new_weapon_dialog.h"

#include "engine/scene/register.h"
#include "game/duel/game_manager.h"
#include "game/duel/power_bar.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(NewWeaponDialog, BtnGetWeaponHandle)

void NewWeaponDialog::Show(const ViewParams& params) {
  Dialog::Show(params);
  sfxSound->PlayOnShot("Beam");
}

void NewWeaponDialog::OnWillShow(const ViewParams& params) {
  constexpr float kTimeToAdmire = 1;
  // Read first, as IsSword depends on it.
  nameDialogOpenWhenHide = ParamAt<std::string>(params, 0);
  viewCurrent = ViewManager::Ins()->CurrentView;
  ViewManager::Ins()->HideCurrentView();

  HideAll({getWpBtn, powerObj, hpObj, swordTitle, shieldTitle});
  IsSword() ? ShowAll({powerObj, swordTitle}) : ShowAll({hpObj, shieldTitle});
  PresentLevel();
  // Keeps a count-up still waiting from an earlier showing out of this one.
  CancelCalls();
  AfterReal(kTimeToAdmire, [this] { OnUpdateWeaponDone(); });
}

void NewWeaponDialog::PresentLevel() {
  StatPanels::Levels before = StatPanels::Levels::Saved();
  // The save already holds the new level, so the copy goes one back: a saved 5 is shown as 4 and
  // then counts up to 5.
  --(IsSword() ? before.power : before.health);
  stats->Reset(before);
  if (const Ref<PowerBar> bar = PowerBar::Ins()) bar->UpdateMaxDame(UserSaveData::Ins()->currentPowerLevel);
}

void NewWeaponDialog::OnUpdateWeaponDone() {
  stats->CountUp(StatPanels::Levels::Saved(), [this] { SetShown(getWpBtn, true); });
}

void NewWeaponDialog::BtnGetWeaponHandle() {
  // The hidden button marks the weapon as taken, so a second tap does nothing.
  if (!IsShown(getWpBtn)) return;
  SetShown(getWpBtn, false);
  GameEvent::Ins()->onHaptic(HAPTIC_EVENT::UNLOCK_SKIN);
  IsSword() ? PutSwordAway() : PutShieldAway();
  Hide();
  DialogManager::Ins()->Show(nameDialogOpenWhenHide);
}

void NewWeaponDialog::PutSwordAway() {
  GameManager::Ins()->ShowUnlockWeapon(false);
  GameEvent::Ins()->OnGetWeaponUnlock();
}

void NewWeaponDialog::PutShieldAway() {
  constexpr const char* kResultView = "Result";
  if (viewCurrent && viewCurrent->name == kResultView)
    ViewManager::Ins()->ShowWithParams(kResultView, {true});
  GameManager::Ins()->ShowUnlockShileWeapon(false);
  GameEvent::Ins()->OnGetShieldUnlock();
}

}  // namespace edgewise

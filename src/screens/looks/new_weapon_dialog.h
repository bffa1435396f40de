#pragma once

#include "core/audio/sfx_player.h"
#include "core/views/base_view.h"
#include "engine/ui/button.h"
#include "screens/looks/stat_panels.h"

namespace edgewise {

/// The dialog "NewWeapon", over the weapon stage. It counts up the level that was saved with the weapon: of
/// power for the chest room's sword, of health for the wheel's shield. Its one parameter names the dialog to
/// go back to, "Gacha" or "LuckySpin".
class NewWeaponDialog final : public Dialog {
 public:
  void Show(const ViewParams& params) override;
  void OnUpdateWeaponDone();
  void BtnGetWeaponHandle();

  Ref<StatPanels> stats;
  Ref<Button> getWpBtn;
  Ref<SceneObject> powerObj, hpObj;
  Ref<SceneObject> swordTitle, shieldTitle;
  Ref<SfxPlayer> sfxSound;

 private:
  void OnWillShow(const ViewParams& params) override;
  bool IsSword() const { return nameDialogOpenWhenHide == "Gacha"; }
  void PresentLevel();
  void PutSwordAway();
  void PutShieldAway();

  std::string nameDialogOpenWhenHide;
  Ref<View> viewCurrent;

  EDGEWISE_FIELDS(NewWeaponDialog, (Dialog), stats, getWpBtn, powerObj, hpObj, swordTitle, shieldTitle,
                  sfxSound)
};

}  // namespace edgewise

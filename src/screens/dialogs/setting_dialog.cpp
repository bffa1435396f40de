/*
 * Shows three switches from the save and flips them. Each button passes its saved field to Flip,
 * which stores the change and redraws every switch, and then hands the new state to the controller
 * that applies it.
 */
#include "screens/dialogs/setting_dialog.h"

#include "core/audio/music_controller.h"
#include "core/haptics/haptic_manager.h"
#include "engine/base/fault.h"
#include "engine/scene/register.h"
#include "game/user_save_data.h"

namespace edgewise {

EDGEWISE_COMPONENT(SettingDialog, BtnMusicHandle, BtnSoundHandle, BtnVirateHandle, BtnCloseHandle)

void SettingDialog::LoadInfo() {
  const UserSaveData& save = *UserSaveData::Ins();
  ShowSwitch("Music", save.isMusicStatus);
  ShowSwitch("Sound", save.isSoundStatus);
  ShowSwitch("Virate", save.isVirateStatus);
}

void SettingDialog::ShowSwitch(const std::string& btnName, bool isOn) const {
  const auto status = std::ranges::find(buttonStatuses, btnName, &ButtonStatus::btnName);
  // A name absent from the scene's list is reported, and no look is touched.
  if (status == buttonStatuses.end()) return ReportFault("the settings have no switch named " + btnName);
  status->onObj->SetActive(isOn);
  status->offObj->SetActive(!isOn);
}

// The reference must be to a field of the saved data itself: Save and LoadInfo both read the new
// value from there, so a copy would change nothing.
bool SettingDialog::Flip(bool& setting) {
  setting = !setting;
  UserSaveData::Ins()->Save();
  LoadInfo();
  return setting;
}

void SettingDialog::BtnMusicHandle() {
  MusicController::Ins()->SetMusicOn(Flip(UserSaveData::Ins()->isMusicStatus));
}

void SettingDialog::BtnSoundHandle() {
  MusicController::Ins()->SetSfxOn(Flip(UserSaveData::Ins()->isSoundStatus));
}

void SettingDialog::BtnVirateHandle() {
  HapticManager::Ins()->IsHapticAvailable = Flip(UserSaveData::Ins()->isVirateStatus);
}

}  // namespace edgewise

#pragma once

#include "core/views/base_view.h"

namespace edgewise {

/// The dialog "Setting": switches for music, sound and vibration, each applied and saved as it is flipped.
class SettingDialog final : public Dialog {
 public:
  /// The two looks of the switch "Music", "Sound" or "Virate".
  struct ButtonStatus {
    std::string btnName;
    Ref<SceneObject> onObj, offObj;

    EDGEWISE_FIELDS(ButtonStatus, (), btnName, onObj, offObj)
  };

  void LoadInfo();
  void BtnMusicHandle();
  void BtnSoundHandle();
  void BtnVirateHandle();
  void BtnCloseHandle() { Hide(); }

  std::vector<ButtonStatus> buttonStatuses;

 private:
  void OnWillShow(const ViewParams&) override { LoadInfo(); }
  void ShowSwitch(const std::string& btnName, bool isOn) const;
  /// Returns the new state.
  bool Flip(bool& setting);

  EDGEWISE_FIELDS(SettingDialog, (Dialog), buttonStatuses)
};

}  // namespace edgewise

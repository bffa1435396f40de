/*
 * Keeps toggles and the player's settings in step. A change of the toggle is written through
 * SetSetting, then UpdateUI reads the setting back and redraws; the subclasses only choose which
 * setting that is. The label component follows its toggle directly and touches no setting.
 */
#include "core/toggles/setting_toggles.h"

#include "core/audio/music_controller.h"
#include "core/haptics/haptic_manager.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(UIHapticToggle, UpdateUI)
EDGEWISE_COMPONENT(UIMusicToggle, UpdateUI)
EDGEWISE_COMPONENT(UISoundToggle, UpdateUI)
EDGEWISE_COMPONENT(ToggleText, UpdateUI)

void SettingToggle::OnCreate() {
  Toggle().onValueChanged.Add(this, [this](bool isOn) {
    SetSetting(isOn);
    UpdateUI();
  });
}

void SettingToggle::UpdateUI() {
  const bool isOn = IsSettingOn();
  Toggle().SetOn(isOn);
  // In text mode the method ends here, so `text` must be set, and neither the target graphic nor
  // the image is touched.
  if (useText) return text->SetText(isOn ? "On" : "Off");
  Toggle().targetGraphic->sprite = isOn ? onImage : offImage;
  Image().color = isOn ? onColor : offColor;
}

bool UIHapticToggle::IsSettingOn() const {
  return HapticManager::Ins()->IsHapticAvailable;
}

void UIHapticToggle::SetSetting(bool isOn) {
  HapticManager::Ins()->IsHapticAvailable = isOn;
}

bool UIMusicToggle::IsSettingOn() const {
  return MusicController::Ins()->IsMusicOn();
}

void UIMusicToggle::SetSetting(bool isOn) {
  MusicController::Ins()->SetMusicOn(isOn);
}

bool UISoundToggle::IsSettingOn() const {
  return MusicController::Ins()->IsSfxOn();
}

void UISoundToggle::SetSetting(bool isOn) {
  MusicController::Ins()->SetSfxOn(isOn);
}

void ToggleText::OnCreate() {
  Toggle = Get<edgewise::Toggle>();
  Toggle->onValueChanged.Add(this, &ToggleText::UpdateUI);
  // Sets the label for the state that the toggle starts with, since the signal only covers later
  // changes.
  UpdateUI(Toggle->IsOn());
}

}  // namespace edgewise

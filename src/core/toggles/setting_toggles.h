#pragma once

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace edgewise {

/// Ties the Toggle of its object to one of the player's settings.
class SettingToggle : public Component {
 public:
  void UpdateUI();
  edgewise::Toggle& Toggle() const { return *Get<edgewise::Toggle>(); }
  edgewise::Image& Image() const { return *Get<edgewise::Image>(); }

  /// Shows the state as "On" or "Off" in `text`, instead of by pictures and tints.
  bool useText = false;
  Ref<Text> text;
  /// For the toggle's target graphic.
  Asset<Texture> onImage, offImage;
  /// For the image of its own object.
  Color onColor = kWhite, offColor = kGrey;

 private:
  virtual bool IsSettingOn() const = 0;
  virtual void SetSetting(bool isOn) = 0;

  void OnCreate() override;
  void OnEnable() override { UpdateUI(); }

  EDGEWISE_FIELDS(SettingToggle, (Component), useText, text, onImage, offImage, onColor, offColor)
};

class UIHapticToggle final : public SettingToggle {
  bool IsSettingOn() const override;
  void SetSetting(bool isOn) override;

  EDGEWISE_FIELDS(UIHapticToggle, (SettingToggle))
};

class UIMusicToggle final : public SettingToggle {
  bool IsSettingOn() const override;
  void SetSetting(bool isOn) override;

  EDGEWISE_FIELDS(UIMusicToggle, (SettingToggle))
};

class UISoundToggle final : public SettingToggle {
  bool IsSettingOn() const override;
  void SetSetting(bool isOn) override;

  EDGEWISE_FIELDS(UISoundToggle, (SettingToggle))
};

/// A label that follows the Toggle of its object.
class ToggleText final : public Component {
 public:
  void UpdateUI(bool isOn) { target->SetText(isOn ? textOn : textOff); }

  Ref<Text> target;
  std::string textOn = "On", textOff = "Off";
  Ref<edgewise::Toggle> Toggle;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(ToggleText, (Component), target, textOn, textOff)
};

}  // namespace edgewise

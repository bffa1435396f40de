#pragma once

#include "core/boot/loading_step.h"
#include "core/singletons/singleton_mono.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_input.h"

/// The developer panel, which shows only while GlobalSetting.cheatEnabled is set.
namespace edgewise {

/// The level picker's button, which also runs the controls beside it.
class CheatLevelStageBtn final : public Component {
 public:
  void RefreshUI();
  /// The hide toggle changes only with `isFirstInit`, so that a hidden panel can be brought back.
  void UpdateUI(bool isShow, bool isFirstInit);
  /// Raises `onApply` with the typed level, or 1 for none. Anything but a whole number from 1 is ignored.
  void CheatLevel();
  void ChangeCam() { onChangeCam(); }

  Ref<TextInput> levelInputField, stagelInputField;
  Event<int> onApply;
  Signal<> onChangeCam;
  Ref<Button> BtnChangeCam, BtnHide, BtnPause;
  Ref<Slider> sliderTimeScale;
  Ref<Text> sliderText;
  bool isHidden = false;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(CheatLevelStageBtn, (Component), levelInputField, stagelInputField, onApply, BtnChangeCam,
                  BtnHide, BtnPause, sliderTimeScale, sliderText)
};

/// Shows the panel exactly while cheats are on, from the boot step InitCheat on; the loading view covers the
/// frames before it.
class CheatManager final : public SingletonMono<CheatManager> {
 public:
  void RefreshUI();

  Ref<CheatLevelStageBtn> cheatLevelStage;

  EDGEWISE_FIELDS(CheatManager, (SingletonMono<CheatManager>), cheatLevelStage)
};

/// A button that gives money.
class CheatCurrencyBtn final : public SingletonMono<CheatCurrencyBtn> {
 public:
  void CheatMoney();
  void RefreshUI();

  std::string currencyName;
  int value = 100000;

 private:
  void OnCreate() override;

  EDGEWISE_FIELDS(CheatCurrencyBtn, (SingletonMono<CheatCurrencyBtn>), currencyName, value)
};

/// Shows or hides the panel during the boot.
class InitCheat final : public LoadingStep {
 public:
  void DoLoad(Action onDone) override;

  Ref<SceneObject> CheatUI;

  EDGEWISE_FIELDS(InitCheat, (LoadingStep), CheatUI)
};

}  // namespace edgewise

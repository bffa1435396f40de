/*
 * Runs the developer panel: level picker, camera, pause, time scale and money buttons. At boot
 * InitCheat calls CheatManager, which sets its own visibility from `cheatEnabled` and passes the
 * refresh on to the level picker. The handlers are connected in OnCreate, and level and camera
 * requests leave through `onApply` and `onChangeCam`.
 */
#include "core/developer/cheat_panel.h"

#include <charconv>

#include <fmt/core.h>

#include "core/economy/user_currency.h"
#include "core/settings/global_setting.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(CheatLevelStageBtn, CheatLevel, ChangeCam)
EDGEWISE_COMPONENT(CheatManager)
EDGEWISE_COMPONENT(CheatCurrencyBtn, CheatMoney)
EDGEWISE_COMPONENT(InitCheat)

void CheatLevelStageBtn::OnCreate() {
  Get<Button>()->onClick.Add(this, &CheatLevelStageBtn::CheatLevel);
  BtnChangeCam->onClick.Add(this, &CheatLevelStageBtn::ChangeCam);
  BtnHide->onClick.Add(this, [this] {
    isHidden = !isHidden;
    UpdateUI(!isHidden, false);
  });
  // With the slider at 1.5, one press sets the scale to 0 and the next brings back 1.5.
  BtnPause->onClick.Add(this, [this] { Time::SetScale(Time::Scale() > 0 ? 0 : sliderTimeScale->Value()); });
  sliderTimeScale->onValueChanged.Add(this, [this](float scale) {
    sliderText->SetText(fmt::format("{:.1f}", scale));
    // Also takes effect during a pause, so moving the slider above 0 resumes time.
    Time::SetScale(scale);
  });
}

void CheatLevelStageBtn::RefreshUI() {
  UpdateUI(GlobalSetting::Ins().cheatEnabled, true);
}

void CheatLevelStageBtn::UpdateUI(bool isShow, bool isFirstInit) {
  Object().SetActive(isShow);
  BtnChangeCam->Object().SetActive(isShow);
  BtnPause->Object().SetActive(isShow);
  sliderTimeScale->Object().SetActive(isShow);
  if (levelInputField) levelInputField->Object().SetActive(isShow);
  if (isFirstInit) BtnHide->Object().SetActive(isShow);
}

void CheatLevelStageBtn::CheatLevel() {
  const std::string text = levelInputField ? levelInputField->GetText() : "";
  if (text.empty()) return onApply(1);
  int level = 0;
  const char* end = text.data() + text.size();
  // The whole text has to be used up: "12a" stops at the letter and is ignored. "0" parses but is
  // below 1. A number too large for int leaves `level` at 0, so the same test rejects it.
  if (std::from_chars(text.data(), end, level).ptr == end && level >= 1) onApply(level);
}

void CheatManager::RefreshUI() {
  Object().SetActive(GlobalSetting::Ins().cheatEnabled);
  cheatLevelStage->RefreshUI();
}

void CheatCurrencyBtn::OnCreate() {
  Get<Button>()->onClick.Add(this, &CheatCurrencyBtn::CheatMoney);
}

void CheatCurrencyBtn::CheatMoney() {
  // A name that yields no currency gives no money.
  if (const auto currency = UserCurrency::Ins()->Get(currencyName)) currency->AddValue(value, true);
}

void CheatCurrencyBtn::RefreshUI() {
  Object().SetActive(GlobalSetting::Ins().cheatEnabled);
}

void InitCheat::DoLoad(Action onDone) {
  // Comes before onDone, so the panel's visibility is settled when this step reports its end.
  CheatManager::Ins()->RefreshUI();
  onDone();
}

}  // namespace edgewise

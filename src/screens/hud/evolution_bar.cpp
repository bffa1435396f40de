/*
 * Shows the hero's progress toward the next evolution and opens the "Evolution" view from its
 * button. SetUp works everything out anew from the save, so it can be called again after any
 * change.
 */
#include "screens/hud/evolution_bar.h"

#include <fmt/format.h>

#include "core/settings/global_setting.h"
#include "engine/scene/register.h"
#include "engine/ui/ui_tweens.h"
#include "game/config/game_config.h"
#include "game/user_save_data.h"
#include "screens/rewards/screen_kit.h"

namespace edgewise {

EDGEWISE_COMPONENT(EvolutionBar, OnEvolution)

void EvolutionBar::SetUp() {
  constexpr float kFillTime = 0.5f;
  const UserSaveData& save = *UserSaveData::Ins();
  const int due =
      GameConfig::Ins().GetCurrentEvolutionLevel(save.mainPlayerModelIndex, save.lastEvolutionLevel);
  // Both count from the last evolution: with that at level 5, the next due at 12 and level 8
  // reached, the caption is 3/7.
  const int played = save.currentLevel - save.lastEvolutionLevel, needed = due - save.lastEvolutionLevel;
  const bool isReady = played >= needed || GlobalSetting::Ins().cheatEnabled;

  SetShown(arrowIcon, played >= needed);
  SetShown(txtProgress, false);
  txtProgress->SetText(isReady ? "Full" : fmt::format("{}/{}", played, needed));
  btnEvolution->interactable = isReady;
  btnEvolution->greysWhenLocked = grayScale;

  const auto fill = [this](float amount) {
    evolutionProgressBar->fillAmount = evolutionProgressBarDark->fillAmount = amount;
  };
  // A running fill must end first, or its completion would show the caption before the new fill is
  // done.
  KillTweens(this);
  TweenValue(this, evolutionProgressBar->fillAmount, isReady ? 1 : static_cast<float>(played) / needed,
             kFillTime, fill)
      .OnComplete(this, [this] { SetShown(txtProgress, true); });
}

void EvolutionBar::OnEvolution() {
  ViewManager::Ins()->Show("Evolution");
}

}  // namespace edgewise

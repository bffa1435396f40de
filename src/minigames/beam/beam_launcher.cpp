#include "minigames/beam/beam_launcher.h"

#include "core/audio/music_controller.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"
#include "game/duel/fighter_builder.h"
#include "game/duel/game_manager.h"
#include "game/user_save_data.h"
#include "minigames/beam/mini_game_manager.h"

namespace edgewise {

EDGEWISE_COMPONENT(BeamLauncher)

void BeamLauncher::OnStart() {
  // This game's coins will take the place of any that the last run left uncollected.
  GameManager::Ins()->CreditUnclaimedCoins();
  MusicController::Ins()->PlayMenuMusic();
  if (!MiniGameManager::Ins()) Instantiate(*game);
  const UserSaveData& save = *UserSaveData::Ins();
  MiniGameManager::Ins()->SetupMiniGame(
      fighter_builder::CreateHero(save.mainPlayerModelIndex, save.mainPlayerSkinIndex));
}

}  // namespace edgewise

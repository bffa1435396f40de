#pragma once

#include <cstdint>
#include <string>

#include "core/settings/report_enums.h"
#include "core/singletons/singleton_mono.h"
#include "engine/base/signal.h"

namespace edgewise {

/// The occasions on which the device vibrates.
enum class HAPTIC_EVENT {
  HIT,
  HIT_POWER_UP,
  DOWN_NO_BOOSTER,
  DOWN_KO,
  KO_NO_BOOSTER,
  POWER_UP,
  MONEY_ADD,
  UNLOCK_SKIN,
  EVOLUTION,
  KAME_CHARGE,
  KAME_HIT,
  KAME_PLANET_EXPLODE,
  SLASH_FRUIT,
  SLASH_BOMB,
  LUCKY_SPIN,
  KEY_OBTAINED,
  STAR_OBTAINED,
  SPIN_OBTAINED
};

/// The hub through which fighters, the controller, screens and mini-games signal each other without
/// knowing each other. It has no logic and no state.
class GameEvent final : public SingletonMono<GameEvent> {
 public:
  using Label = const std::string&;

  // The course of a duel.
  Signal<> onGameStart;
  /// The hero stands ready before the opponent.
  Signal<> onReachNextLevel;
  Signal<> onEnterUpgradeState, onEnterFightingState, onEnterEndFightingState;
  Signal<> onDoingCombo, onEnemyDoingCombo;
  Signal<float /*percent*/, int /*hitCount*/> onPlayerCombo;
  Signal<int /*powerLevel*/> onUpdatePower;
  Signal<int /*hpLevel*/> onUpdateHP;
  /// The player is about to tap; the opponent has the turn.
  Signal<> onFocusMe, onFocusTheir;
  Signal<bool /*isWin*/> onFocusWinner;
  Signal<> onPowerUp, onUp20HP;
  Signal<std::int64_t /*hp*/> onPlayerOneAddHP;
  Signal<> onBlockActive;
  Signal<std::int64_t /*damage*/> onDameOnMe, onDameOnTheir;
  Signal<> onWin, onLose, onRevive;

  // The skin stage.
  Signal<> onEvolutionDone, onEvolutionClose, onUpdateSkinDone, onUpdateSkinDoneAfter;

  // The beam game.
  Signal<> onPrepareFire, onFireProjectile, onProjectileStop, onCreatePlanet;
  Signal<Vec3 /*position*/, std::int64_t /*value*/> onHitAsteriod;

  // Requests to the services.
  Signal<HAPTIC_EVENT> onHaptic;
  Signal<> onLevelEnter;
  Signal<int /*level*/, LevelDifficulty, PassLevelStatus> onLevelEnd;
  Signal<Label /*flowType*/, Label /*itemType*/, Label /*itemId*/, Label /*currency*/, int /*amount*/,
         int /*level*/>
      onResourceChanged;
  /// The callback runs at once, whether or not an advertisement shows.
  Signal<Action> onShowInterAds;
  Signal<> onInterAdsCompleted, onShowBannerAds;
  Signal<AdsType, Label /*adId*/, Label /*ad*/, Label /*adName*/, Label /*adWhere*/, int /*level*/>
      onShowAdsTracking;
  Signal<> onShowAdsPrepare;
  /// The callback runs when the advertisement pays, which may be much later or never.
  Signal<Action, Label /*where*/, int /*level*/, Label /*placement*/> onShowRewardAds;
  Signal<> onRewardAdsCompleted;

  // The developer's cameras.
  Signal<> onChangeCam, onChangeCamDone, onReloadCamTarget;

  // Keys, chests and wheels.
  Signal<> onUpdateKey;
  /// The chest room clears it once raised, so that each handler runs once.
  Signal<> onGachaDone;
  Signal<> onShowKOTxt, claimRewardWhenHaveKey;
  Signal<> onEndSpin, onShowSpin;
  Signal<> OnGetWeaponUnlock, OnGetShieldUnlock;
  Signal<> OnCompleteTimeMMLuckySpin;

  EDGEWISE_FIELDS(GameEvent, (SingletonMono<GameEvent>))
};

}  // namespace edgewise

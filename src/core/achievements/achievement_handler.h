#pragma once

#include <map>
#include <typeindex>

#include "core/catalogue/reward_config.h"
#include "core/records/observer.h"
#include "core/singletons/singleton_mono.h"

namespace edgewise {

/// Raises the progress of the goals that ask for a currency or an item, as the player's holdings grow.
class AchievementHandler final : public SingletonMono<AchievementHandler>, public IObserver {
 public:
  /// Starts following the records, from what the player holds now. Calling it again does no harm.
  void Init();
  void OnNotify(IObservable& data, const Scopes& scopes) override;

 private:
  void OnCreate() override;
  static void HandleUserCurrencyChanged(const Scopes& scopes);
  static void HandleUserInventoryChanged(const Scopes& scopes);

  std::map<std::type_index, void (*)(const Scopes&)> handlers;

  EDGEWISE_FIELDS(AchievementHandler, (SingletonMono<AchievementHandler>))
};

/// Lets a button count towards the goals that ask for an action.
class GameActionPeformer final : public Component {
 public:
  void PerformAction() const;

  GameAction gameAction = GameAction::RightClick;

  EDGEWISE_FIELDS(GameActionPeformer, (Component), gameAction)
};

}  // namespace edgewise

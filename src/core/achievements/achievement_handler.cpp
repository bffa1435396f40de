/*
 * Feeds the player's holdings into the goals that ask for them. Init subscribes to the currency
 * and inventory records and applies what they hold already; from then on OnNotify picks the
 * handler for the record's type, which looks up what each scope names and raises the matching
 * goals. GameActionPeformer is a separate way in, which counts an action directly.
 */
#include "core/achievements/achievement_handler.h"

#include <charconv>

#include "core/achievements/user_achievement.h"
#include "core/economy/user_currency.h"
#include "core/economy/user_inventory.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

void RaiseProgress(RequireType type, int id, double amount) {
  // The amount is the whole holding, not a gain, so progress keeps the largest one seen: after 50,
  // 80 and 30 it stays at 80.
  for (const Ref<Achievement>& achievement : UserAchievement::Ins()->FindAllActiveByRequire(type, id)) {
    achievement->UpdateProgress(amount);
    achievement->Notify();
  }
}

void UpdateProgress(const Currency& currency) {
  // A currency without configuration has no id that a goal could ask for.
  if (currency.Config()) RaiseProgress(RequireType::UserCurrency, currency.Config()->id, currency.Value());
}

void UpdateProgress(const Item& item) {
  RaiseProgress(RequireType::UserItem, item.id, item.amount);
}

Ref<Item> ItemOfScope(std::string_view scope) {
  int id = 0;
  // The whole scope must be a number; an empty one or 12x gives null, and the caller passes over
  // it.
  const auto [end, error] = std::from_chars(scope.begin(), scope.end(), id);
  return error == std::errc() && end == scope.end() ? UserInventory::Ins()->Find(id) : nullptr;
}

}  // namespace

EDGEWISE_COMPONENT(AchievementHandler)
EDGEWISE_COMPONENT(GameActionPeformer, PerformAction)

void AchievementHandler::OnCreate() {
  SingletonMono::OnCreate();
  Init();
}

void AchievementHandler::Init() {
  // Filled before the subscriptions, because OnNotify ignores a record whose type is not in the
  // table.
  handlers = {{typeid(UserCurrency), HandleUserCurrencyChanged},
              {typeid(UserInventory), HandleUserInventoryChanged}};
  UserCurrency::Ins()->Subcribe(this);
  for (const auto& [name, currency] : UserCurrency::Ins()->list) UpdateProgress(*currency);
  UserInventory::Ins()->Subcribe(this);
  for (const Ref<Item>& item : UserInventory::Ins()->Items()) UpdateProgress(*item);
}

void AchievementHandler::OnNotify(IObservable& data, const Scopes& scopes) {
  // typeid gives the record's actual class here, not IObservable, and so matches the keys set in
  // Init.
  if (const auto handler = handlers.find(typeid(data)); handler != handlers.end()) handler->second(scopes);
}

void AchievementHandler::HandleUserCurrencyChanged(const Scopes& scopes) {
  for (const std::string& scope : scopes) {
    if (const Ref<Currency> currency = UserCurrency::Ins()->Get(scope)) UpdateProgress(*currency);
  }
}

void AchievementHandler::HandleUserInventoryChanged(const Scopes& scopes) {
  for (const std::string& scope : scopes) {
    if (const Ref<Item> item = ItemOfScope(scope)) UpdateProgress(*item);
  }
}

void GameActionPeformer::PerformAction() const {
  UserAchievement::Ins()->DoAchieve(gameAction, 1);
}

}  // namespace edgewise

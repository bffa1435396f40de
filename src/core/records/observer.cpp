/*
 * Keeps one observer list per scope and passes a record's changes to them. Subscribing also drops
 * entries whose owner has ended.
 */
#include "core/records/observer.h"

#include <algorithm>

namespace edgewise {

void ObserverProvider::Subcribe(ObserverRef observer, const Scopes& scopes) {
  for (const std::string& scope : scopes.empty() ? Scopes{""} : scopes) {
    std::vector<ObserverRef>& observers = GetByScope(scope);
    std::erase_if(observers, [](const ObserverRef& other) { return !other.owner; });
    if (std::ranges::count(observers, observer) == 0) observers.push_back(observer);
  }
}

void ObserverProvider::Unsubcribe(ObserverRef observer) {
  for (auto& [scope, observers] : observerMaps) std::erase(observers, observer);
}

void ObserverProvider::Notify(IObservable& data, const Scopes& scopes) {
  for (const std::string& scope : scopes) NotifyScope(scope, data, scopes);
  // Skipped if the caller listed "" itself, which would tell those observers twice.
  if (std::ranges::count(scopes, "") == 0) NotifyScope("", data, scopes);
}

void ObserverProvider::NotifyScope(const std::string& scope, IObservable& data, const Scopes& scopes) {
  const std::vector<ObserverRef>& current = GetByScope(scope);
  // Walks a copy, because OnNotify may change the list. The count in the live list skips observers
  // that an earlier one unsubscribed.
  for (const ObserverRef& entry : std::vector(current)) {
    if (entry.owner && std::ranges::count(current, entry) > 0) entry.observer->OnNotify(data, scopes);
  }
}

}  // namespace edgewise

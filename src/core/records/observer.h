#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace edgewise {

/// What changed in a record: a currency's name, an item's id. "" is the scope that hears everything.
using Scopes = std::vector<std::string>;

class IObservable {
 public:
  virtual ~IObservable() = default;
};

class IObserver {
 public:
  virtual ~IObserver() = default;
  virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;
};

/// An observer that is also Tracked, so that it is never told anything after its end. Pass `this`.
struct ObserverRef {
  template <class T>
  ObserverRef(T* both) : owner(both), observer(both) {}

  bool operator==(const ObserverRef& other) const {
    return owner == other.owner && observer == other.observer;
  }

  Owner owner;
  IObserver* observer;
};

/// A record's observers by scope. They may subscribe, unsubscribe or end while they are being notified.
class ObserverProvider {
 public:
  /// No scopes stands for the one scope "".
  void Subcribe(ObserverRef observer, const Scopes& scopes);
  void Unsubcribe(ObserverRef observer);
  /// Tells the observers of each scope and then those of "", once for each scope that they are in.
  void Notify(IObservable& data, const Scopes& scopes);
  std::vector<ObserverRef>& GetByScope(const std::string& scope) { return observerMaps[scope]; }

 private:
  void NotifyScope(const std::string& scope, IObservable& data, const Scopes& scopes);

  std::map<std::string, std::vector<ObserverRef>> observerMaps;
};

}  // namespace edgewise

/*
 * Connects a record to LocalData, which stores it, and to its own provider, which tells observers.
 */
#include "core/records/user_data.h"

#include "core/records/local_data.h"

namespace edgewise {

void UserData::Save() {
  LocalData::Save(*this);
}

void UserData::SaveAndNotify(const Scopes& scopes) {
  // Saving comes first, so observers run after LocalData::Save has returned.
  Save();
  Notify(scopes);
}

void UserData::Subcribe(ObserverRef observer, const Scopes& scopes) {
  provider.Subcribe(observer, scopes);
  observer.observer->OnNotify(*this, scopes);
}

}  // namespace edgewise

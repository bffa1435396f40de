#pragma once

#include "core/records/observer.h"
#include "engine/content/document.h"
#include "engine/content/fields.h"

namespace edgewise {

/// Base of the player's saved records. A record derives from UserRecord.
class UserData : public Tracked, public IObservable {
 public:
  /// Marks the record for the scheduled saves, for the rest of the run.
  bool dirty = false;

  /// Writes the whole record at once.
  void Save();
  void SaveAndNotify(const Scopes& scopes = {});
  void Notify(const Scopes& scopes = {}) { provider.Notify(*this, scopes); }
  /// The observer is notified at once, so that it starts from the current state.
  void Subcribe(ObserverRef observer, const Scopes& scopes = {});
  void Unsubcribe(ObserverRef observer) { provider.Unsubcribe(observer); }

  /// Once, when nothing was stored and the record is new.
  virtual void OnInit() {}
  /// After every load or creation, before the record is handed out.
  virtual void OnLoad() {}

  virtual void Read(const ContentNode& saved) = 0;
  virtual Json Write() const = 0;

 private:
  ObserverProvider provider;
};

/// Saves the fields that T lists. T's .cpp file says EDGEWISE_RECORD (see define_record.h).
template <class T>
class UserRecord : public UserData {
 public:
  /// The run's one T, loaded or created on first use. Empty once the app is shutting down.
  static Ref<T> Ins();

  void Read(const ContentNode& saved) final;
  Json Write() const final;
};

}  // namespace edgewise

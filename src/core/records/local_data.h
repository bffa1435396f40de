#pragma once

#include <map>
#include <memory>

#include "core/records/user_data.h"
#include "core/singletons/singleton_mono.h"
#include "engine/base/date_time.h"

namespace edgewise {

/// Holds the player's records and writes them: when a caller saves; those marked dirty every five
/// minutes, on pause and on focus loss; and all of them on quit. A store that refuses a write is reported,
/// and play goes on.
class LocalData final : public SingletonMono<LocalData> {
 public:
  using Records = std::map<std::string, std::unique_ptr<UserData>, std::less<>>;

  /// While one lives, saves are held back; they reach the store together at its end, or not at all.
  /// For changes that must not be torn apart, such as paying coins and clearing the claim to them.
  class Transaction {
   public:
    Transaction();
    Transaction(const Transaction&) = delete;
    ~Transaction();

   private:
    Ref<LocalData> owner_;
  };

  /// Empty once the app is shutting down.
  template <class T>
  static Ref<T> Get() {
    const Ref<LocalData> self = Ins();
    return self ? &self->Load<T>() : nullptr;
  }

  /// From memory, from the store, or new.
  template <class T>
  T& Load() {
    static const std::string id = TypeName(typeid(T));
    return static_cast<T&>(Load(id, []() -> std::unique_ptr<UserData> { return std::make_unique<T>(); }));
  }

  static void Save(UserData& data);
  void SaveAll(bool forced);
  void ForceSave();
  /// The identifier that the record of a class is stored under.
  static std::string EncodeString(std::string_view id);

  const Records& Loaded() const { return userDatas; }

  /// Minutes between scheduled saves.
  float FrequencySaveDataTime = 5;
  DateTime LastSaveDataTime;

 private:
  using Factory = std::unique_ptr<UserData> (*)();

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnAppPause(bool isPaused) override;
  void OnAppFocus(bool hasFocus) override;
  void OnAppQuit() override { SaveAll(true); }

  UserData& Load(const std::string& id, Factory create);
  void SaveDirty();
  void Commit();

  Records userDatas;
  std::vector<Ref<UserData>> unwritten_;
  int transactions_ = 0;
  std::string lastError_;

  EDGEWISE_FIELDS(LocalData, (SingletonMono<LocalData>), FrequencySaveDataTime)
};

}  // namespace edgewise

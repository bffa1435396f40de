/*
 * Loads each record once, keeps it in memory and writes records to the save store in batches. A
 * load reads stored bytes into a new record, or sets up and saves a fresh one. Save only lists a
 * record; the list is written when the outermost transaction ends. Records marked dirty are also
 * saved after an interval, and when the app pauses or loses focus.
 */
#include "core/records/local_data.h"

#include <nlohmann/json.hpp>

#include "core/settings/global_setting.h"
#include "engine/scene/register.h"
#include "platform/crypto.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/save_store.h"

namespace edgewise {
namespace {

platform::SaveStore& Store() {
  return *Engine::Current().Platform().saves;
}

platform::SaveRecord Serialize(const UserData& record) {
  // Bytes that are not valid UTF-8 are replaced; the strict handler would throw and hold up the
  // whole batch.
  return {LocalData::EncodeString(TypeName(typeid(record))),
          record.Write().dump(-1, ' ', false, Json::error_handler_t::replace)};
}

bool TryRead(UserData& record, const std::string& id, std::string_view bytes) {
  try {
    record.Read(Document::Parse(id, bytes, UnknownKeys::Ignore).Root());
    return true;
  } catch (const ContentError& error) {
    log::Always(log::Level::Error, error.what());
    return false;
  }
}

}  // namespace

EDGEWISE_COMPONENT(LocalData, ForceSave)

LocalData::Transaction::Transaction() : owner_(Ins()) {
  if (owner_) ++owner_->transactions_;
}

LocalData::Transaction::~Transaction() {
  // Transactions nest: with one inside another the count goes 1, 2, 1, 0, and only the last step
  // writes.
  if (owner_ && --owner_->transactions_ == 0) Guarded([this] { owner_->Commit(); });
}

std::string LocalData::EncodeString(std::string_view id) {
  return platform::Base64Encode(id);
}

UserData& LocalData::Load(const std::string& id, Factory create) {
  if (const auto loaded = userDatas.find(id); loaded != userDatas.end()) return *loaded->second;

  // Each candidate is read into a fresh record, so that a damaged one leaves nothing behind.
  std::unique_ptr<UserData> read;
  const auto accept = [&](std::string_view bytes) { return TryRead(*(read = create()), id, bytes); };
  const bool wasStored =
      Store().Load(EncodeString(id), GlobalSetting::Ins().savePassword, accept).has_value();

  // When nothing was accepted, `read` may hold a damaged record, so a new one is made. It enters
  // the map before OnInit and OnLoad, so that a Load of the same id from either finds it.
  UserData& record = *(userDatas[id] = wasStored ? std::move(read) : create());
  if (!wasStored) {
    record.OnInit();
    Save(record);
  }
  record.OnLoad();
  return record;
}

void LocalData::Save(UserData& data) {
  const Transaction transaction;
  const Ref<LocalData> self = Ins();
  // A record saved several times in a transaction is listed once, and goes out with the values
  // that it has at the commit.
  if (self && std::ranges::count(self->unwritten_, Ref(data)) == 0) self->unwritten_.emplace_back(data);
}

// After a failure the records stay listed, and go out with the next write.
void LocalData::Commit() {
  std::vector<platform::SaveRecord> records;
  for (const Ref<UserData>& record : unwritten_) {
    if (record) records.push_back(Serialize(*record));
  }
  if (records.empty()) return;
  try {
    Store().Save(records, GlobalSetting::Ins().savePassword);
    unwritten_.clear();
    lastError_.clear();
  } catch (const platform::StorageError& error) {
    // A failure that repeats is logged once, until a different error or a successful write comes
    // between.
    const bool isNew = std::exchange(lastError_, error.what()) != error.what();
    if (isNew && Engine::Current().Platform().IsDataFolderWritable())
      log::Always(log::Level::Error, error.what());
  }
}

void LocalData::SaveAll(bool forced) {
  // Joins the saves below into one write.
  const Transaction transaction;
  for (const auto& [id, record] : userDatas) {
    if (forced || record->dirty) Save(*record);
  }
}

void LocalData::ForceSave() {
  SaveAll(true);
  LastSaveDataTime = DateTime::UtcNow();
}

void LocalData::SaveDirty() {
  SaveAll(false);
  LastSaveDataTime = DateTime::UtcNow();
}

void LocalData::OnCreate() {
  SingletonMono::OnCreate();
  LastSaveDataTime = DateTime::UtcNow();
}

// A clock that was set back must not put the saves off until it has caught up.
void LocalData::OnLateUpdate() {
  if (std::abs((DateTime::UtcNow() - LastSaveDataTime).TotalMinutes()) > FrequencySaveDataTime) SaveDirty();
}

void LocalData::OnAppPause(bool isPaused) {
  if (isPaused) SaveDirty();
}

void LocalData::OnAppFocus(bool hasFocus) {
  if (!hasFocus) SaveDirty();
}

}  // namespace edgewise

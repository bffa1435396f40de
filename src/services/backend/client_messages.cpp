/*
 * Stamps a message when it is made, sends it through NetManager under its event name, and finds
 * its concrete type to encode it.
 */
#include "services/backend/client_messages.h"

#include "engine/base/date_time.h"
#include "engine/base/engine.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "services/backend/account_manager.h"
#include "services/backend/dictionary_utils.h"
#include "services/backend/net_manager.h"

namespace edgewise::Qornet {

CSMessage::CSMessage() : clientTime(platform::UnixMilliseconds(DateTime::Now().ticks)) {}

void CSMessage::Send(bool isImportant) const {
  NetManager::Instance().Send(GetEvent(), *this, isImportant);
}

// Tries each listed type in turn. Those types are final, so at most one cast succeeds.
Payload CSMessage::Encode() const {
  Payload payload;
  ForEachMessageType(ClientMessages(), [&]<class T>() {
    if (const auto* message = dynamic_cast<const T*>(this)) payload = DictionaryUtils::encode(*message);
  });
  // A matched record encodes to an object, never to null, so null means that no type matched.
  if (payload.is_null()) throw PayloadError(TypeName(typeid(*this)) + " is not among the ClientMessages");
  return payload;
}

// code is -1 while no number is stored.
CSInitSession::CSInitSession() {
  const AccountManager& account = AccountManager::Instance();
  const auto& facts = Engine::Current().Platform().device->Facts();
  code = account.Code();
  gameId = facts.applicationId;
  deviceId = account.DeviceId();
  platform = account.Platform();
  appVersion = facts.applicationVersion;
  deviceName = facts.deviceName;
  deviceOS = facts.operatingSystem;
}

}  // namespace edgewise::Qornet

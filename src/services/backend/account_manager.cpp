/*
 * Names the platform for the backend and turns a missing preference into an empty optional.
 */
#include "services/backend/account_manager.h"

#include "platform/device.h"

namespace edgewise::Qornet {

std::string AccountManager::Platform() const {
  return Engine::Current().Platform().device->Facts().system == platform::SystemKind::Ios ? "ios" : "android";
}

// DeviceId, PushToken and Country all read through here.
std::optional<std::string> AccountManager::Find(std::string_view key) const {
  return store_.Has(key) ? std::optional(store_.GetString(key)) : std::nullopt;
}

}  // namespace edgewise::Qornet

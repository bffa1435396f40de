/*
 * Connects the backend client when the component starts, then asks the device for its advertising
 * identifier.
 */
#include "services/backend/net_monobehavior.h"

#include "engine/scene/register.h"
#include "platform/device.h"
#include "platform/log.h"
#include "services/backend/account_manager.h"
#include "services/backend/net_manager.h"
#include "services/service_setting.h"

namespace edgewise::Qornet {

EDGEWISE_COMPONENT(NetMonobehavior)

void NetMonobehavior::OnStart() {
  const std::string& uri = ServiceSetting::Ins().backendUri;
  log::Info("Start Connect With: {}", uri);
  NetManager::Instance().Start(uri);
  // Asked on every launch, since the player can reset the identifier.
  Engine::Current().Platform().device->RequestAdvertisingId([self = Ref(this)](const std::string& id) {
    // This stores the identifier without asking for a session, unlike the answer that NetManager
    // requests for itself.
    if (self) AccountManager::Instance().SetDeviceId(id);
  });
}

}  // namespace edgewise::Qornet

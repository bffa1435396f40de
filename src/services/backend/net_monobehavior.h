#pragma once

#include "core/singletons/sdk_singletons.h"

namespace edgewise::Qornet {

/// Starts the backend client, at the address in the service settings.
class NetMonobehavior final : public TarvelSDK::Singleton::TRVK_PersistentSingleton<NetMonobehavior> {
  void OnStart() override;

  EDGEWISE_FIELDS(NetMonobehavior, (TarvelSDK::Singleton::TRVK_PersistentSingleton<NetMonobehavior>))
};

}  // namespace edgewise::Qornet

#pragma once

#include "engine/content/fields.h"

namespace edgewise::Qornet {

/// Receives the server's configuration values by field name. The game asks for none so far.
struct RemoteConfigData {
  EDGEWISE_FIELDS(RemoteConfigData, ())
};

/// Keeps the server's configuration from one launch to the next.
namespace RemoteConfigManager {

inline constexpr const char* REMOTE_CONFIG_KEY = "tarvel_sc_remote_config";

/// A stored record that is missing or unreadable is replaced by a new one.
const RemoteConfigData& Config();
void SetConfig(const RemoteConfigData& config);

}  // namespace RemoteConfigManager
}  // namespace edgewise::Qornet

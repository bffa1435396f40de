/*
 * Keeps one configuration in memory and a JSON copy of it in the preferences. The first Config
 * call fills the memory from the stored text, and SetConfig replaces both.
 */
#include "services/backend/server_config.h"

#include "engine/base/engine.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "platform/untrusted_json.h"
#include "services/backend/dictionary_utils.h"

namespace edgewise::Qornet::RemoteConfigManager {
namespace {

std::optional<RemoteConfigData>& Cached() {
  struct Cache {
    std::optional<RemoteConfigData> _remoteConfigData;
  };
  return Engine::Local<Cache>()._remoteConfigData;
}

}  // namespace

const RemoteConfigData& Config() {
  if (Cached()) return *Cached();
  try {
    const std::string stored = Engine::Current().Platform().preferences->GetString(REMOTE_CONFIG_KEY);
    DictionaryUtils::Decode(Cached().emplace(), platform::ParseUntrustedJson(stored));
  } catch (const PayloadError&) {
    // By now the cache may hold a partly decoded record. SetConfig overwrites it with defaults and
    // stores those, so the next launch finds a readable record.
    SetConfig({});
  }
  return *Cached();
}

void SetConfig(const RemoteConfigData& config) {
  Cached() = config;
  Engine::Current().Platform().preferences->SetString(
      REMOTE_CONFIG_KEY, DictionaryUtils::ToJsonText(DictionaryUtils::encode(config)));
}

}  // namespace edgewise::Qornet::RemoteConfigManager

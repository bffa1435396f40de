/*
 * Carries out what the server's events ask for, once NetManager has decoded their fields.
 */
#include "services/backend/server_messages.h"

#include "services/backend/account_manager.h"
#include "services/backend/log_config.h"
#include "services/backend/net_manager.h"

namespace edgewise::Qornet {

std::string SCMessage::ToString() const {
  return TypeName(typeid(*this)) + ": " + message.value_or("");
}

void SCInitSession::OnData() {
  AccountManager::Instance().SetCode(code);
  // Sends the queued messages before it returns, so the code is stored first.
  NetManager::Instance().StartSession();
}

void SCClientConfig::OnData() {
  // Replaces all the switches, so one that the server leaves out is turned off.
  LogConfig::Current() = {.LogAds = logAd,
                          .LogLevel = logLevel,
                          .LogInApp = logInapp,
                          .LogResource = logResource,
                          .LogTimeLoadGame = logTimeLoadGame,
                          .LogSessionMode = logSessionMode,
                          .UpdateAccount = updateAccount};
}

void SCRemoteConfig::OnData() {
  // If this throws, SetConfig is not reached and the previous configuration stays.
  DictionaryUtils::Decode(remoteConfigData, mapKeyValue);
  RemoteConfigManager::SetConfig(remoteConfigData);
}

void SCForceClose::OnData() {
  Engine::Current().RequestQuit();
}

}  // namespace edgewise::Qornet

#pragma once

#include <optional>
#include <string>

#include "engine/base/engine.h"
#include "platform/platform.h"
#include "platform/preferences.h"

namespace edgewise::Qornet {

/// How the backend knows this device. The values live in the preferences, which keep them in memory too.
class AccountManager {
 public:
  static constexpr int kUnknownCode = -1;
  static constexpr const char* KeyDeviceId = "trvk_key_device_id";
  static constexpr const char* KeyPushToken = "trvk_key_fcm_token";
  static constexpr const char* KeyCode = "trvk_key_code";
  static constexpr const char* KeyCountry = "trvk_key_country";
  static constexpr const char* KeyPlatform = "trvk_key_platform";

  static AccountManager& Instance() { return Engine::Local<AccountManager>(); }

  std::optional<std::string> DeviceId() const { return Find(KeyDeviceId); }
  void SetDeviceId(std::string_view id) { store_.SetString(KeyDeviceId, id); }
  std::optional<std::string> PushToken() const { return Find(KeyPushToken); }
  void SetPushToken(std::string_view token) { store_.SetString(KeyPushToken, token); }
  std::optional<std::string> Country() const { return Find(KeyCountry); }
  void SetCountry(std::string_view country) { store_.SetString(KeyCountry, country); }
  /// The account's number, which the server gives with a session.
  int Code() const { return store_.GetInt(KeyCode, kUnknownCode); }
  void SetCode(int code) { store_.SetInt(KeyCode, code); }
  /// "ios", or else "android": the server knows no others.
  std::string Platform() const;

 private:
  std::optional<std::string> Find(std::string_view key) const;

  platform::Preferences& store_ = *Engine::Current().Platform().preferences;
};

}  // namespace edgewise::Qornet

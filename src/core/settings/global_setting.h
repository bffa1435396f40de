#pragma once

#include <string>

#include "core/settings/ads_config.h"
#include "core/settings/push_notification_config.h"
#include "core/singletons/singleton_script_object.h"

namespace edgewise {

/// The switches of the whole app.
struct GlobalSetting : SingletonScriptObject<GlobalSetting> {
  /// Developer mode: the developer panel shows, and offers pay without an advertisement.
  bool cheatEnabled = false;
  /// Switches the log on for a run, whatever the boot loader's own flag says.
  bool showLog = false;
  bool adsEnabled = true;
  std::string iosAppId;
  std::string attributionDevKey;
  AdsConfig adsConfig;
  PushNotificationConfig pushNotiConfig;
  std::string constantPath = "/Plugins/_Core/Scripts/Features/Constants/";
  std::string userCurrencyPath = "/Plugins/_Core/Scripts/UserData/UserCurrency";
  /// What the player's records are encrypted with. Changing it orphans existing saves.
  std::string savePassword;

  EDGEWISE_FIELDS(GlobalSetting, (), cheatEnabled, showLog, adsEnabled, iosAppId, attributionDevKey,
                  adsConfig, pushNotiConfig, constantPath, userCurrencyPath, savePassword)
};

}  // namespace edgewise

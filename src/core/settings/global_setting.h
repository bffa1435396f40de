#pragma once

#include <string>

#include "core/singletons/singleton_script_object.h"

namespace edgewise {

/// The switches of the whole app.
struct GlobalSetting : SingletonScriptObject<GlobalSetting> {
  /// Developer mode: the developer panel shows, and offers pay without an advertisement.
  bool cheatEnabled = false;
  bool adsEnabled = true;
  std::string iosAppId;
  std::string attributionDevKey;
  std::string constantPath = "/Plugins/_Core/Scripts/Features/Constants/";
  std::string userCurrencyPath = "/Plugins/_Core/Scripts/UserData/UserCurrency";
  /// What the player's records are encrypted with. Changing it orphans existing saves.
  std::string savePassword;

  EDGEWISE_FIELDS(GlobalSetting, (), cheatEnabled, adsEnabled, iosAppId, attributionDevKey, constantPath,
                  userCurrencyPath, savePassword)
};

}  // namespace edgewise

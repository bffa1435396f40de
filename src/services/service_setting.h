#pragma once

#include <string>

#include "core/singletons/singleton_script_object.h"

namespace edgewise {

/// Where the online services are, and how the game is known to them.
struct ServiceSetting : SingletonScriptObject<ServiceSetting> {
  /// A ws:// or wss:// address, whose path is the Socket.IO endpoint.
  std::string backendUri;
  /// The web page that tells whether the internet can be reached.
  std::string probeUri;
  std::string mediationKeyAndroid;
  std::string mediationKeyIos;
  /// The placeholder service has no advertisements and no banner.
  bool noFill = false;

  EDGEWISE_FIELDS(ServiceSetting, (), backendUri, probeUri, mediationKeyAndroid, mediationKeyIos, noFill)
};

}  // namespace edgewise

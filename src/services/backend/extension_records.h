#pragma once

#include "engine/content/fields.h"

/// Room for what this game adds to the backend's common data. The server's switches for this device, and
/// the game's own client data, configuration and events, which hold nothing yet. Each travels through
/// the field mapper like a message.
namespace edgewise {

struct ExtServerData {
  bool blacklist = false;
  bool whitelist = false;
  bool reset = false;

  EDGEWISE_FIELDS(ExtServerData, (), blacklist, whitelist, reset)
};

struct ExtClientData {
  EDGEWISE_FIELDS(ExtClientData, ())
};

struct ExtConfigData {
  EDGEWISE_FIELDS(ExtConfigData, ())
};

struct ExtEvents {
  EDGEWISE_FIELDS(ExtEvents, ())
};

}  // namespace edgewise

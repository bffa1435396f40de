#pragma once

#include "engine/content/fields.h"

/// Room for what this game adds to the backend's common data.
namespace edgewise {

struct ExtServerData {
  bool blacklist = false;
  bool whitelist = false;
  bool reset = false;

  EDGEWISE_FIELDS(ExtServerData, (), blacklist, whitelist, reset)
};

struct ExtClientData {};
struct ExtConfigData {};
struct ExtEvents {};

}  // namespace edgewise

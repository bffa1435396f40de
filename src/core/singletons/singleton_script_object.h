#pragma once

#include "engine/content/fields.h"

namespace edgewise {

/// A settings asset: a record read from settings/<its class name>.json on first use and kept for the
/// run. A public `Init()` is called once it is read. Its .cpp file says EDGEWISE_SETTINGS (see
/// define_settings.h).
template <class T>
class SingletonScriptObject {
 public:
  /// Throws a ContentError that names the file when it is missing or bad.
  static T& Ins();
  /// Lets CheckSettingOverrides read the asset without loading its assets, and LoadChangedSettings load it.
  static bool ListCheck();
};

}  // namespace edgewise

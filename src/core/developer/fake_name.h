#pragma once

#include <string>
#include <vector>

namespace edgewise {

/// Made-up player nicknames, from settings/FakeName.json.
struct FakeName {
  static const std::vector<std::string>& nameList();
  static const std::string& RandomName();
};

}  // namespace edgewise

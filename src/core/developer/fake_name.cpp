#include "core/developer/fake_name.h"

#include "engine/base/random.h"
#include "engine/content/read.h"

namespace edgewise {

const std::vector<std::string>& FakeName::nameList() {
  struct Table {
    std::vector<std::string> names = ReadAs<std::vector<std::string>>(ReadSettingsJson("FakeName").Root());
  };
  return Engine::Local<Table>().names;
}

const std::string& FakeName::RandomName() {
  return Random().Pick(nameList());
}

}  // namespace edgewise

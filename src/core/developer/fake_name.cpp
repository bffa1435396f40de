/*
 * Provides made-up nicknames, as a whole list or one at random, from a table shared through
 * Engine::Local.
 */
#include "core/developer/fake_name.h"

#include "engine/base/random.h"
#include "engine/content/read.h"

namespace edgewise {

namespace {

struct Table {
  // Building a Table is what reads the settings.
  std::vector<std::string> names = ReadAs<std::vector<std::string>>(ReadSettingsJson("FakeName").Root());
};

// Exists for its initializer, which registers the check during static initialization.
[[maybe_unused]] const bool kIsTableChecked = detail::AddSettingsCheck(
    [] { return std::string("FakeName"); }, [] { Table(); }, [] { Engine::Local<Table>(); });

}  // namespace

const std::vector<std::string>& FakeName::nameList() {
  return Engine::Local<Table>().names;
}

const std::string& FakeName::RandomName() {
  return Random().Pick(nameList());
}

}  // namespace edgewise

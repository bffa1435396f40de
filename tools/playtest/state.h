#pragma once

#include "engine/content/document.h"
#include "playtest/driver.h"

/// What the running game shows and holds.
namespace edgewise::playtest {

/// The names of those that are showing and not on their way out, back to front.
std::vector<std::string> OpenViews();
std::vector<std::string> OpenDialogs();
/// The saved fields of each loaded record.
Json Records();
/// The answer to a command.
Json State(Driver& driver);

}  // namespace edgewise::playtest

/*
 * Maps the name of a kind to the function that reads its fields; reading content looks the kind up
 * and gets back a maker of copies.
 */
#include "engine/animation/state_behaviour.h"

#include <map>

namespace edgewise {
namespace {

// Built on the first call, so registrations that run during static initialisation find the map
// ready, whichever .cpp file comes first.
auto& Readers() {
  static std::map<std::string, BehaviourMaker (*)(const ContentNode&), std::less<>> readers;
  return readers;
}

}  // namespace

bool RegisterStateBehaviour(std::string kind, BehaviourMaker (*read)(const ContentNode&)) {
  if (!Readers().emplace(kind, read).second)
    throw std::logic_error("two kinds of state behaviour are named " + kind);
  return true;
}

BehaviourMaker ReadStateBehaviour(std::string_view kind, const ContentNode& fields) {
  const auto reader = Readers().find(kind);
  if (reader == Readers().end()) fields.Fail("unknown kind of state behaviour");
  return reader->second(fields);
}

}  // namespace edgewise

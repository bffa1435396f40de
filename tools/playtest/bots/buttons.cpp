/*
 * Names the buttons in reach and looks them up in the caller's order of preference.
 */
#include "playtest/bots/buttons.h"

namespace edgewise::playtest {

std::string_view Buttons::NameOf(const ReachableButton& button) {
  const std::string_view name = button.control->Object().name;
  // Without " (", find gives npos and substr keeps the whole name, so "Chest (2)" and "Chest" both
  // give "Chest".
  return name.substr(0, name.find(" ("));
}

const ReachableButton* Buttons::Find(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) {
    if (const auto found = std::ranges::find(all, name, NameOf); found != all.end()) return &*found;
  }
  return nullptr;
}

const ReachableButton* Buttons::WayOn() const {
  return Find({"Spin", "Chest", "Collect", "TapToPlay", "NoThanks", "Close"});
}

}  // namespace edgewise::playtest

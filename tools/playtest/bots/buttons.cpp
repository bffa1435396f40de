#include "playtest/bots/buttons.h"

namespace edgewise::playtest {
namespace {

std::string_view NameOf(const ReachableButton& button) {
  const std::string_view name = button.control->Object().name;
  return name.substr(0, name.find(" ("));
}

}  // namespace

const ReachableButton* Buttons::Find(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) {
    if (const auto found = std::ranges::find(all, name, NameOf); found != all.end()) return &*found;
  }
  return nullptr;
}

std::vector<const ReachableButton*> Buttons::Offers() const {
  std::vector<const ReachableButton*> offers;
  for (const ReachableButton& button : all) {
    if (NameOf(button).ends_with("Ad")) offers.push_back(&button);
  }
  return offers;
}

const ReachableButton* Buttons::WayOn() const {
  return Find({"Spin", "Chest", "Collect", "TapToPlay", "NoThanks", "Close"});
}

}  // namespace edgewise::playtest

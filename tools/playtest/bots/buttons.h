#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/ui/hit_test.h"

namespace edgewise::playtest {

/// The buttons that a tap would reach now, known by their objects' names.
class Buttons {
 public:
  /// The area that stops the power bar.
  static constexpr std::string_view kFight = "TapToFight";

  /// A copy goes by its template's name. Those that ask for an advertisement end in "Ad".
  static std::string_view NameOf(const ReachableButton& button);
  /// The first of these names that is there, or null.
  const ReachableButton* Find(std::initializer_list<std::string_view> names) const;
  /// What gets a player past a screen without an advertisement, prizes first; or null.
  const ReachableButton* WayOn() const;

  const std::vector<ReachableButton> all = ReachableButtons();
};

}  // namespace edgewise::playtest

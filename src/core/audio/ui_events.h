#pragma once

#include <string_view>

#include "engine/base/signal.h"

namespace edgewise {

/// Named happenings of the interface, for sound players to answer.
class UiEvents : public Tracked {
 public:
  static constexpr std::string_view kButtonClicked = "ButtonClicked";
  static constexpr std::string_view kDialogShown = "DialogShown";

  UiEvents();
  static void Send(std::string_view eventName);
  static void Listen(Owner owner, std::string eventName, Action handler);

 private:
  Signal<std::string_view> onEvent_;
};

}  // namespace edgewise

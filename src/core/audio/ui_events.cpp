/*
 * Relays named interface events through one signal. Listen wraps the handler in a name check, so
 * it runs for its own event and ignores the rest.
 */
#include "core/audio/ui_events.h"

#include "engine/base/engine.h"
#include "engine/ui/control.h"

namespace edgewise {

UiEvents::UiEvents() {
  Control::OnAnyClick().Add(this, [this](Control&) { onEvent_(kButtonClicked); });
}

void UiEvents::Send(std::string_view eventName) {
  Engine::Local<UiEvents>().onEvent_(eventName);
}

void UiEvents::Listen(Owner owner, std::string eventName, Action handler) {
  Engine::Local<UiEvents>().onEvent_.Add(
      owner, [wanted = std::move(eventName), handler = std::move(handler)](std::string_view name) {
        // `wanted` is an owned string, so it outlives the Listen call.
        if (name == wanted) handler();
      });
}

}  // namespace edgewise

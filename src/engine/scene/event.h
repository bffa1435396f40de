#pragma once

#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/component_type.h"

namespace edgewise {

/// One call that content attached to an event.
struct Binding {
  Ref<Component> target;
  const Operation* operation = nullptr;
  Argument argument;  ///< When empty, the operation gets what the event carries.

  void Call(const Argument& carried) const;
};

/// "Kind.Operation", {"call": "Kind.Operation", "target": "Name", "argument": 1}, or a list of those.
/// Without a target the nearest component of that kind is meant.
std::vector<Binding> ReadBindings(const ContentNode& node, const Argument& sampleOfCarried);

/// A signal that content can bind operations to, as a field of a component. It carries at most one
/// bool, number or text. A raise makes the bound calls first; Clear leaves them in place.
template <class... Args>
class Event : public Signal<Args...> {
 public:
  void operator()(Args... args) const {
    const Signal<Args...> handlers = *this;
    for (const Binding& binding : std::vector(bindings)) binding.Call(Carry(args...));
    handlers(args...);
  }

  friend void ReadValue(const ContentNode& node, Event& event) {
    event.bindings = ReadBindings(node, Carry(std::remove_cvref_t<Args>{}...));
  }

  std::vector<Binding> bindings;

 private:
  static Argument Carry() { return {}; }
  template <class T>
  static Argument Carry(const T& value) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      return static_cast<double>(value);
    } else {
      return value;
    }
  }
};

}  // namespace edgewise

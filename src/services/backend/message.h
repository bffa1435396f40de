#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/fields.h"

namespace edgewise::Qornet {

/// The JSON that an event carries, or a value inside it.
using Payload = nlohmann::json;
/// An absent text travels as null.
using MessageText = std::optional<std::string>;

/// A payload that does not fit its message.
class PayloadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IMessage {
 public:
  virtual ~IMessage() = default;

  /// The name of the event under which the message travels.
  virtual std::string_view GetEvent() const = 0;
};

/// Calls `visit.operator()<T>()` for each type of a list.
template <class... Types, class Visit>
void ForEachMessageType(boost::mp11::mp_list<Types...>, Visit&& visit) {
  (visit.template operator()<Types>(), ...);
}

}  // namespace edgewise::Qornet

#pragma once

#include <stdexcept>
#include <string_view>
#include <typeinfo>

namespace edgewise {

/// An error that the game cannot go on from, such as bad content. It ends the run with its message.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Records a programming or content mistake that the game can play through: a clip, state, sound,
/// effect, pool or template that is missing. It is always logged, and it fails a test run.
void ReportFault(std::string_view message);

namespace detail {
void ReportCurrentException(const std::type_info* culprit);
}

/// Runs one callback of the frame. What it throws becomes a fault, and the frame goes on.
template <class Callback>
void Guarded(Callback&& callback, const std::type_info* culprit = nullptr) {
  try {
    callback();
  } catch (...) {
    detail::ReportCurrentException(culprit);
  }
}

}  // namespace edgewise

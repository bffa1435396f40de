#pragma once

#include <stdexcept>

namespace edgewise::platform {

/// The data folder refused something. The message is a sentence fit for the player, and whatever was
/// stored before is still whole.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace edgewise::platform

#include "platform/platform.h"

#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/haptics.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "platform/window.h"

namespace edgewise::platform {

Platform::Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform::~Platform() = default;

Platform& Platform::operator=(Platform&& other) noexcept {
  // Assigning member by member would release the clock and the lock before those that rely on them.
  if (this != &other) {
    std::destroy_at(this);
    std::construct_at(this, std::move(other));
  }
  return *this;
}

void Platform::Poll() {
  if (device) device->Poll();
}

}  // namespace edgewise::platform

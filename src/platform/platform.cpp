/*
 * Holds the services together and polls those that are present, in a fixed order. The special
 * members are defaulted here, after the includes, because destroying a unique_ptr needs its
 * complete type.
 */
#include "platform/platform.h"

#include "platform/ads.h"
#include "platform/analytics.h"
#include "platform/audio_output.h"
#include "platform/clock.h"
#include "platform/cloud.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/haptics.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "platform/window.h"

namespace edgewise::platform {

Platform::Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform::~Platform() = default;

bool Platform::IsDataFolderWritable() const {
  // Without a lock nothing has refused writing, so the folder counts as writable.
  return !lock || lock->IsWritable();
}

Platform& Platform::operator=(Platform&& other) noexcept {
  // Assigning member by member would release the clock and the lock before those that rely on them.
  if (this != &other) {
    // The destructor releases members in reverse order of declaration. The move constructor must
    // stay noexcept: a throw after this line would leave a destroyed object behind.
    std::destroy_at(this);
    std::construct_at(this, std::move(other));
  }
  return *this;
}

void Platform::Poll() {
  if (device) device->Poll();
  if (network) network->Poll();
  if (ads) ads->Poll();
  for (const auto* sink : {&gameAnalytics, &socialAnalytics, &cloudAnalytics, &attribution}) {
    if (*sink) (*sink)->Poll();
  }
  if (cloud) cloud->Poll();
}

}  // namespace edgewise::platform

/*
 * Opens the store page that belongs to the application id in the device's facts.
 */
#include "services/cloud/game_rating.h"

#include "engine/base/engine.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace edgewise::GameRating {

void Show() {
  platform::Device& device = *Engine::Current().Platform().device;
  device.OpenStorePage(device.Facts().applicationId);
}

}  // namespace edgewise::GameRating

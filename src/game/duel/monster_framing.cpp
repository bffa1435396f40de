/*
 * Trades a camera's offsets, or an object's local position and scale, for the stored ones, so that
 * a second swap restores the first values.
 */
#include "game/duel/monster_framing.h"

#include "engine/camera/virtual_camera.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(MonsterShot)
EDGEWISE_COMPONENT(MonsterPlacement)

void MonsterShot::Swap() {
  // The camera must sit on the same object.
  VirtualCamera& camera = *Get<VirtualCamera>();
  std::swap(camera.followOffset, followOffset);
  std::swap(camera.lookOffset, lookOffset);
}

void MonsterPlacement::Swap() {
  Object().SetLocalPosition(std::exchange(position, Object().LocalPosition()));
  Object().SetLocalScale(std::exchange(scale, Object().LocalScale()));
}

}  // namespace edgewise

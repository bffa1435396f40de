/*
 * Switches a whole list of scene objects on or off together.
 */
#include "game/duel/map_loader.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(MapLoader, ActiveObject)

void MapLoader::ActiveObject(bool isActive) {
  for (const Ref<SceneObject>& object : loaderObjects) object->SetActive(isActive);
}

}  // namespace edgewise

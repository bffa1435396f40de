#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace edgewise {

/// Switches its objects off when it is created, or on with `ignoreLoad`.
class MapLoader final : public Component {
 public:
  void ActiveObject(bool isActive);

  bool ignoreLoad = false;
  std::vector<Ref<SceneObject>> loaderObjects;

 private:
  void OnCreate() override { ActiveObject(ignoreLoad); }

  EDGEWISE_FIELDS(MapLoader, (Component), ignoreLoad, loaderObjects)
};

}  // namespace edgewise

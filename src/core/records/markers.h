#pragma once

#include "engine/scene/component.h"

namespace edgewise {

/// Marks an object with the template that it stands for.
class TemplateMarker final : public Component {
 public:
  Ref<SceneObject> objectTemplate;

  EDGEWISE_FIELDS(TemplateMarker, (Component), objectTemplate)
};

/// Marks an object so that it can be found by type.
class Marker final : public Component {
  EDGEWISE_FIELDS(Marker, (Component))
};

}  // namespace edgewise

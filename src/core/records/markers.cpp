/*
 * Registers TemplateMarker and Marker with the engine as components.
 */
#include "core/records/markers.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(TemplateMarker)
EDGEWISE_COMPONENT(Marker)

}  // namespace edgewise

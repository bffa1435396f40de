#pragma once

#include "bake/model/model.h"
#include "bake/model/value.h"

namespace edgewise::bake::model {

/// Colours triangles by a part's "color": plain, a gradient or tiles. They are still in the part's own
/// space, which `toModel` places.
void Paint(Triangles& triangles, const Value& color, const mat4& toModel);
/// Lays a texture out by a part's "uv". The triangles are in the model's space.
void LayOutTexture(Triangles& triangles, const Value& uv);

}  // namespace edgewise::bake::model

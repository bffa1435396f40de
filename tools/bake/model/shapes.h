#pragma once

#include "bake/model/model.h"
#include "bake/model/value.h"

namespace edgewise::bake::model {

/// The keys that a part's "shape" takes, separated by spaces.
std::string_view ShapeKeys(const Value& part);
/// A part's shape in its own space. Normals are zero unless the shape knows better than its triangles do.
Triangles BuildShape(const Value& part);

}  // namespace edgewise::bake::model

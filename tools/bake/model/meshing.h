#pragma once

#include "bake/model/fields.h"
#include "bake/model/model.h"

namespace edgewise::bake::model {

/// The surface of a field in about `budget` evenly shaped triangles, smaller where it curves, with the
/// field's own normals. Features thinner than `cell` are lost; 0 chooses a cell to suit the budget.
Triangles MeshField(const Field& field, int budget, float cell);

}  // namespace edgewise::bake::model

#pragma once

#include "bake/model/model.h"
#include "bake/model/value.h"

namespace edgewise::bake::model {

/// An outline in x and y, given depth along z and bevelled on both faces.
Triangles Extrusion(const Value& part);

}  // namespace edgewise::bake::model

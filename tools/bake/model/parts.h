#pragma once

#include "bake/model/document.h"
#include "bake/model/model.h"

namespace edgewise::bake::model {

/// Builds the "parts" into the surfaces of the model's nodes, one for each node and material.
void BuildParts(const Document& document, Model& model);

}  // namespace edgewise::bake::model

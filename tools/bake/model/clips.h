#pragma once

#include "bake/model/document.h"
#include "bake/model/model.h"

namespace edgewise::bake::model {

/// Samples the "clips" at every frame and adds them to the model.
void BuildClips(const Document& document, Model& model);

}  // namespace edgewise::bake::model

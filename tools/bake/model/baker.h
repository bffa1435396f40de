#pragma once

#include <string>

#include "bake/job.h"

namespace edgewise::bake {

/// Builds a model's source, as docs/models.md describes it, into binary glTF.
std::string BakeModel(Job& job);

}  // namespace edgewise::bake

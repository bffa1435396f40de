#pragma once

#include <string_view>

#include "bake/model/value.h"

namespace edgewise::bake::model {

/// Works out a formula such as "=height * 2 + rand(0, 1)" with the names in the scope of `where`.
float Evaluate(std::string_view formula, const Value& where);

}  // namespace edgewise::bake::model

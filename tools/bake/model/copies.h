#pragma once

#include "bake/model/value.h"

namespace edgewise::bake::model {

/// One appearance of a part.
struct Copy {
  Value part;            ///< Read with this copy's i, n and t.
  mat4 matrix;           ///< From the part's space to that of whatever holds it.
  bool isImage = false;  ///< Whether it mirrors the copy before it.
  bool swapsSides = false;
};

inline constexpr std::string_view kPlacementKeys = "at rotate scale mirror repeat ring scatter places if";

/// Every appearance that a part's placement asks for.
std::vector<Copy> PlaceCopies(const Value& part);

}  // namespace edgewise::bake::model

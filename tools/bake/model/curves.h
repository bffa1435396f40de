#pragma once

#include "bake/model/value.h"

namespace edgewise::bake::model {

/// A curve through `points` with `steps` pieces between neighbours; one step leaves the points as they are.
std::vector<vec4> Spline(const std::vector<vec4>& points, int steps, bool closed);
/// The points of a flat "profile" or "outline", rounded by the part's "steps".
std::vector<vec2> ReadCurve(const Value& part, std::string_view key, bool closed);
/// A tube's "path", rounded by its "steps": each point with its radius in w.
std::vector<vec4> ReadPath(const Value& part);
/// A capsule's or cylinder's two ends, each with its radius in w.
std::pair<vec4, vec4> ReadEnds(const Value& part);

}  // namespace edgewise::bake::model

/*
 * Turns a part's description into a function that gives the signed distance from a point to its
 * surface, along with a box around that surface. ShapeField gets the primitive from ReadDistance
 * and wraps it, so that points in the placed space are first taken back to the part's own space.
 * Normal and Project need nothing but that function and the size of the box.
 */
#include "bake/model/fields.h"

#include "bake/model/curves.h"
#include "bake/model/shapes.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

using Distance = std::function<float(vec3)>;

// The length of p / radius is 1 on the surface, and the slope turns it into an approximate
// distance. With a radius of 2 and a point 3 away, size is 1.5 and slope 0.75, which gives 1. The
// centre has no slope, so it is answered apart.
Distance Ellipsoid(vec3 radius) {
  return [=](vec3 p) {
    const float size = length(p / radius), slope = length(p / (radius * radius));
    return slope > 0 ? size * (size - 1) / slope : -radius.x;
  };
}

Distance RoundedBox(vec3 half, float round) {
  // A larger rounding would leave the inner box, which the rounding grows from, with a negative
  // size.
  round = std::min({round, half.x, half.y, half.z});
  return [=](vec3 p) {
    const vec3 out = abs(p) - half + round;
    return length(max(out, 0.f)) + std::min(std::max({out.x, out.y, out.z}), 0.f) - round;
  };
}

Distance Strand(std::vector<vec4> path) {
  return [path = std::move(path)](vec3 p) {
    float nearest = 1e9f;
    for (size_t i = 1; i < path.size(); ++i) {
      const vec4 ball = mix(path[i - 1], path[i], AlongSegment(p, path[i - 1], path[i]));
      nearest = std::min(nearest, distance(p, vec3(ball)) - ball.w);
    }
    return nearest;
  };
}

Distance Frustum(vec4 from, vec4 to, float round) {
  const vec3 axis = Unit(to - from);
  const float height = distance(vec3(from), vec3(to));
  // Turns the gap measured square to the axis into the gap square to the slanted wall; it is 1
  // when both radii are equal.
  const float lean = height / std::hypot(height, to.w - from.w);
  return [=](vec3 p) {
    const float along = dot(p - vec3(from), axis);
    const float wall = distance(p, vec3(from) + axis * along) - glm::mix(from.w, to.w, along / height);
    const vec2 out = vec2(wall * lean, std::abs(along - height / 2) - height / 2) + round;
    return length(max(out, 0.f)) + std::min(std::max(out.x, out.y), 0.f) - round;
  };
}

Distance Ring(float radius, float thickness) {
  return [=](vec3 p) { return length(vec2(length(vec2(p.x, p.z)) - radius, p.y)) - thickness; };
}

Distance ReadDistance(const Value& part) {
  const std::string shape = part["shape"].Choice("sphere box capsule cylinder cone torus tube");
  for (const char* key : {"arc", "latitude", "taper", "section", "closed", "noise"}) {
    if (part[key]) part[key].Fail("this has no effect inside a blend");
  }
  if (shape == "sphere") return Ellipsoid(part["radius"].Vec3(vec3(0.5f)));
  if (shape == "box") return RoundedBox(part["size"].Vec3(vec3(1)) / 2.f, part["round"].Number(0));
  if (shape == "torus") return Ring(part["radius"].Positive(0.5f), part["thickness"].Positive(0.1f));
  if (shape == "tube") return Strand(ReadPath(part));
  const auto [from, to] = ReadEnds(part);
  if (shape == "capsule") return Strand({from, to});
  return Frustum(from, vec4(vec3(to), shape == "cone" ? 0 : to.w), part["round"].Number(0));
}

}  // namespace

vec3 Field::Normal(vec3 point) const {
  const float reach = length(bounds.Size()) * 0.002f;
  vec3 sum(0);
  // These directions add up to zero, so what the four samples have in common cancels and only the
  // gradient is left.
  for (vec3 way : {vec3(1, -1, -1), vec3(-1, -1, 1), vec3(-1, 1, -1), vec3(1, 1, 1)}) {
    sum += way * distance(point + way * reach);
  }
  return Unit(sum / reach);
}

vec3 Field::Project(vec3 point) const {
  return point - Normal(point) * distance(point);
}

Field ShapeField(const Value& part, const mat4& matrix) {
  const vec3 scale = Transform::From(matrix).scale;
  // Under an uneven scale, the smallest factor keeps the result from overstating the primitive's
  // distance.
  const float shrink = std::min({scale.x, scale.y, scale.z});
  // The surface is built from the same random numbers as the field, so that its bounds hold for both.
  Random& random = *part.GetScope()->random;
  const Random before = random;
  Triangles surface = BuildShape(part);
  random = before;
  Move(surface, matrix);
  return {[own = ReadDistance(part), undo = inverse(matrix), shrink](vec3 p) {
            return own(Apply(undo, p)) * shrink;
          },
          BoundsOf(surface)};
}

float SmoothMin(float a, float b, float width) {
  const float overlap = std::max(width - std::abs(a - b), 0.f);
  // With a and b equal and a width of 0.4, this takes off 0.16 / 1.6 = 0.1. A width of 0 gives no
  // overlap, so the division is skipped.
  return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * width) : 0);
}

}  // namespace edgewise::bake::model

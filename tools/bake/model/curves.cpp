/*
 * Reads the curves and ends that shapes are built along. ReadCurve and ReadPath turn JSON points
 * into vec4 so that both can use Spline, which rounds all four components alike; a path thus has
 * its radius smoothed along with its position.
 */
#include "bake/model/curves.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace edgewise::bake::model {
namespace {

constexpr int kMaxSteps = 32;

vec2 ReadRadii(const Value& part) {
  const vec2 radii = part["radius"].Vec2(vec2(0.5f));
  // One of the two may be 0, which brings that end to a point.
  if (radii.x < 0 || radii.y < 0 || radii == vec2(0)) part["radius"].Fail("expected a radius above 0");
  return radii;
}

}  // namespace

// The given points stay on the curve. Three points with two steps give five points when open, the
// last one added at the end, and six when closed, where the first is not repeated.
std::vector<vec4> Spline(const std::vector<vec4>& points, int steps, bool closed) {
  const int count = int(points.size());
  const auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    // Beyond an open end the curve goes on in a straight line: after points at 0 and 2, the one
    // before the start lies at -2. This needs at least two points.
    if (i < 0) return 2.f * points[0] - points[1];
    return i < count ? points[i] : 2.f * points[count - 1] - points[count - 2];
  };
  std::vector<vec4> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    for (int step = 0; step < steps; ++step) {
      curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), float(step) / float(steps)));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

std::vector<vec2> ReadCurve(const Value& part, std::string_view key, bool closed) {
  std::vector<vec4> points;
  for (const Value& item : part[key].Items(closed ? 3 : 2)) {
    const auto numbers = item.Numbers(2, 2);
    points.emplace_back(numbers[0], numbers[1], 0, 0);
  }
  // The curve closes by itself; a repeated first point would leave an edge without length.
  if (closed && points.front() == points.back()) points.pop_back();
  const auto curve = Spline(points, part["steps"].Count(1, 1, kMaxSteps), closed);
  return {curve.begin(), curve.end()};
}

std::vector<vec4> ReadPath(const Value& part) {
  const vec2 radii = ReadRadii(part);
  const std::vector<Value> items = part["path"].Items(2);
  std::vector<vec4> points;
  for (const Value& item : items) {
    const auto numbers = item.Numbers(3, 4);
    // The number of points so far is this item's index. Radii of 0.4 and 0.2 over three items give
    // 0.4, 0.3 and 0.2.
    const float tapered = glm::mix(radii.x, radii.y, float(points.size()) / float(items.size() - 1));
    points.emplace_back(numbers[0], numbers[1], numbers[2], numbers.size() == 4 ? numbers[3] : tapered);
  }
  const int steps = part["steps"].Count(points.size() > 2 ? 3 : 1, 1, kMaxSteps);
  points = Spline(points, steps, part["closed"].Flag(false));
  // A spline can swing past its points, which could take a radius below 0 next to a thin end.
  for (vec4& point : points) point.w = std::max(point.w, 0.f);
  return points;
}

std::pair<vec4, vec4> ReadEnds(const Value& part) {
  const vec2 radii = ReadRadii(part);
  const vec3 from = part["from"].Vec3(vec3(0));
  const vec3 to = part["to"].Vec3(from + vec3(0, part["height"].Number(1), 0));
  if (from == to) part.Fail("both ends are in the same place");
  return {vec4(from, radii.x), vec4(to, radii.y)};
}

}  // namespace edgewise::bake::model

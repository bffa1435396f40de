/*
 * Works out where the appearances of a part go. A pattern first yields a list of spots; each spot
 * then gets a scope with its own i, n and t, in which the part's placement is read again and
 * combined with the spot. A mirrored copy directly follows the one that it reflects.
 */
#include "bake/model/copies.h"

#include <algorithm>

namespace edgewise::bake::model {
namespace {

constexpr int kMaxCopies = 5000;
constexpr int kTriesPerCopy = 200;
using Spots = std::vector<Transform>;

// The first copy stays where it is, as i = 0 gives no step, no turn and a scale of 1. With a step
// of 2 and grow 0.5, the third stands at 4 with a quarter of the size.
Spots Repeat(const Value& repeat) {
  repeat.Allow("count step turn grow");
  Spots spots;
  const int count = repeat["count"].Count(2, 0, kMaxCopies);
  for (float i = 0; i < count; ++i) {
    spots.push_back({repeat["step"].Vec3(vec3(0)) * i, Euler(repeat["turn"].Vec3(vec3(0)) * i),
                     vec3(std::pow(repeat["grow"].Positive(1), i))});
  }
  return spots;
}

Spots Ring(const Value& ring) {
  ring.Allow("count radius arc start axis");
  const int count = ring["count"].Count(6, 0, kMaxCopies);
  // An arc short of the full circle is centred on angle 0 unless "start" says otherwise.
  const float arc = ring["arc"].Number(360), start = ring["start"].Number(arc < 360 ? -arc / 2 : 0);
  // An open arc has copies on both its ends, so 4 copies on 90 degrees stand at -45, -15, 15 and
  // 45. On a full circle the last gap leads back to the first copy, so 6 copies stand 60 apart.
  const float step = arc / float(std::max(1, arc < 360 ? count - 1 : count));
  const int axis = ring["axis"].Choice("y x z")[0] - 'x';
  Spots spots;
  for (float i = 0; i < count; ++i) {
    vec3 angles(0), out(0);
    angles[axis] = start + step * i;
    out[axis == 1 ? 2 : 1] = ring["radius"].Number(0);
    // The same turn carries the copy out to the rim and rotates it, so each faces its own way out.
    spots.push_back({Euler(angles) * out, Euler(angles)});
  }
  return spots;
}

/// An area is [x, z, radius] or [x0, z0, x1, z1].
bool Covers(const std::vector<float>& area, vec3 point) {
  if (area.size() == 3) return std::hypot(point.x - area[0], point.z - area[1]) < area[2];
  // A product is negative only between the two bounds, so opposite corners may come in either
  // order. The border itself is not covered.
  return (point.x - area[0]) * (point.x - area[2]) < 0 && (point.z - area[1]) * (point.z - area[3]) < 0;
}

vec3 DrawPoint(const Value& scatter, Random& random) {
  const float u = random.Range(0, 1), v = random.Range(0, 1);
  if (!scatter["radius"]) {
    const auto area = scatter["area"].Numbers(4, 4);
    return {glm::mix(area[0], area[2], u), 0, glm::mix(area[1], area[3], v)};
  }
  vec2 radii = scatter["radius"].Vec2(vec2(0));
  // A single number is the radius of a full disc, a pair the inner and outer radius of a ring.
  if (!scatter["radius"].IsList()) radii.x = 0;
  // Mixing the squares spreads points evenly over the area. For a disc of radius 2, v = 0.25 gives
  // a distance of 1, and a quarter of the area lies within that.
  return Euler({0, 360 * u, 0}) * vec3(0, 0, std::sqrt(glm::mix(radii.x * radii.x, radii.y * radii.y, v)));
}

Spots Scatter(const Value& scatter, Random& random) {
  scatter.Allow("count seed area radius avoid spacing scale turn tilt height");
  const size_t count = scatter["count"].Count(10, 0, kMaxCopies);
  const float spacing = scatter["spacing"].Number(0), tilt = scatter["tilt"].Number(0);
  const float turn = scatter["turn"].Number(180);
  const vec2 scale = scatter["scale"].Vec2(vec2(1));
  std::vector<std::vector<float>> avoided;
  for (const Value& area : scatter["avoid"].Items()) avoided.push_back(area.Numbers(3, 4));
  const ScopePtr scope = Scope::Inside(scatter.GetScope());

  Spots spots;
  for (size_t tries = 0; spots.size() < count; ++tries) {
    // Hits and misses both count as tries, so a request that cannot fit ends in an error instead
    // of an endless loop.
    if (tries > count * kTriesPerCopy) scatter.Fail("there is room for only " + std::to_string(spots.size()));
    vec3 point = DrawPoint(scatter, random);
    const auto covers = [&](const auto& area) { return Covers(area, point); };
    const auto crowds = [&](const Transform& other) {
      // Without spacing the radius is 0, which covers nothing, so copies may then overlap.
      return Covers({other.position.x, other.position.z, spacing}, point);
    };
    if (std::ranges::any_of(avoided, covers) || std::ranges::any_of(spots, crowds)) continue;
    // Set before "height" is read, so that the height can depend on the place.
    scope->SetPoint("", point);
    point.y = scatter.In(scope)["height"].Number(0);
    // Braces evaluate from left to right, so the same seed deals out the same angles.
    const vec3 angles{random.Range(-tilt, tilt), random.Range(-turn, turn), random.Range(-tilt, tilt)};
    spots.push_back({point, Euler(angles), vec3(random.Range(scale.x, scale.y))});
  }
  return spots;
}

Spots Places(const Value& places) {
  Spots spots;
  for (const Value& place : places.Items()) {
    auto numbers = place.Numbers(3, 5);
    const float scale = numbers.size() == 5 ? numbers[4] : 1;
    // Drops the scale, which has been read by now, or adds a turn of 0 if only a position was
    // given.
    numbers.resize(4);
    spots.push_back({{numbers[0], numbers[1], numbers[2]}, Euler({0, numbers[3], 0}), vec3(scale)});
  }
  return spots;
}

Spots ReadSpots(const Value& part, Random& random) {
  if (part["repeat"]) return Repeat(part["repeat"]);
  if (part["ring"]) return Ring(part["ring"]);
  return part["scatter"] ? Scatter(part["scatter"], random) : Places(part["places"]);
}

void AddCopy(std::vector<Copy>& copies, const Value& part, const Transform& spot) {
  // Read in the copy's own scope, so a condition on i can leave out single copies.
  if (!part["if"].Flag(true)) return;
  const vec3 at = part["at"].Vec3(vec3(0));
  const Transform own{vec3(0), Euler(part["rotate"].Vec3(vec3(0))), part["scale"].Vec3(vec3(1))};
  // From right to left: the part's own turn and scale, then the spot, then "at", which thus moves
  // the finished pattern without being turned by it.
  const mat4 matrix = glm::translate(mat4(1), at) * spot.Matrix() * own.Matrix();
  if (determinant(matrix) == 0) part["scale"].Fail("expected a scale other than 0");
  copies.push_back({part, matrix});

  const Value mirror = part["mirror"];
  if (!mirror.IsText() && !mirror.Flag(false)) return;
  vec3 flip(1);
  flip[mirror.IsText() ? mirror.Choice("x y z")[0] - 'x' : 0] = -1;
  // The flip comes last and so acts about the holder's origin: a copy at x = 2 gets its image at x
  // = -2. Only a flip along x exchanges left and right.
  copies.push_back({part, glm::scale(mat4(1), flip) * matrix, true, flip.x < 0});
}

}  // namespace

std::vector<Copy> PlaceCopies(const Value& part) {
  std::vector<Copy> copies;
  const int patterns =
      bool(part["repeat"]) + bool(part["ring"]) + bool(part["scatter"]) + bool(part["places"]);
  if (patterns > 1) part.Fail("expected only one of repeat, ring, scatter and places; nest parts for more");
  if (patterns == 0) {
    AddCopy(copies, part, {});
    return copies;
  }
  const ScopePtr shared = Scope::Inside(part.GetScope());
  // A seed gives the part its own random numbers, so its scatter no longer depends on what was
  // drawn before it.
  if (const Value seed = part["scatter"]["seed"])
    shared->random = std::make_shared<Random>(seed.Count(0, 0, 1 << 24));
  const Spots spots = ReadSpots(part, *shared->random);
  for (size_t i = 0; i < spots.size(); ++i) {
    const ScopePtr scope = Scope::Inside(shared);
    const float count = float(spots.size());
    // t runs from 0 to 1 over the copies: five get 0, 0.25, 0.5, 0.75 and 1. A lone copy gets 0,
    // as the divisor is kept at 1 or more.
    scope->names = {{"i", Value::Of(float(i))},
                    {"n", Value::Of(count)},
                    {"t", Value::Of(float(i) / std::max(count - 1, 1.f))}};
    AddCopy(copies, part.In(scope), spots[i]);
  }
  return copies;
}

}  // namespace edgewise::bake::model

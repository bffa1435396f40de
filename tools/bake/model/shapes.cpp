/*
 * Builds the triangles of a part from its "shape" key, which selects a builder and its permitted
 * keys from one table. Round shapes draw a profile of (radius, y) points and revolve it about y,
 * and those with two ends are then turned to run between them. The others lay out sheets of quads
 * directly, apart from the extrusion, which is built elsewhere. Spheres and untapered boxes set
 * their own normals, since they know the exact curve.
 */
#include "bake/model/shapes.h"

#include "bake/model/curves.h"
#include "bake/model/extrusion.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

constexpr int kMaxDivisions = 256;
using Profile = std::vector<vec2>;

// Snaps tiny components to exactly 0, because the cosine of 90 degrees comes out slightly off in
// floats and a pole must lie on the axis for its triangles to collapse cleanly.
vec2 Polar(float degrees) {
  const vec2 point(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
  return mix(point, vec2(0), lessThan(abs(point), vec2(1e-6f)));
}

// Adds steps + 1 points, both ends included. `steps` must be at least 1, as it divides.
void AddArc(Profile& profile, vec2 center, float radius, vec2 degrees, int steps) {
  for (int i = 0; i <= steps; ++i) {
    profile.push_back(center + radius * Polar(glm::mix(degrees.x, degrees.y, float(i) / float(steps))));
  }
}

int Sides(const Value& part, int fallback = 12) {
  return part["sides"].Count(fallback, 2, kMaxDivisions);
}

/// Turns (radius, y) points, listed from the bottom up, about y. The middle of the arc faces +z.
Triangles Revolve(const Profile& profile, const Value& part, int sides) {
  const float arc = part["arc"].Positive(360);
  // The length along the profile up to each point. Dividing by the total spaces v by distance, so
  // unevenly spaced rings don't stretch a texture.
  std::vector<float> run{0};
  for (size_t i = 1; i < profile.size(); ++i)
    run.push_back(run.back() + distance(profile[i - 1], profile[i]));
  Triangles triangles;
  AddSheet(triangles, sides, int(profile.size()) - 1, [&](int side, int ring) {
    const float around = float(side) / float(sides);
    // A profile can cross the axis, as in a torus thicker than its radius; the clamp flattens that
    // part onto the axis instead of turning it inside out.
    const vec2 out = Polar((around - 0.5f) * arc) * std::max(profile[ring].x, 0.f);
    return Vertex{.position = {out.y, profile[ring].y, out.x},
                  .uv = {1 - around, 1 - run[ring] / run.back()}};
  });
  return triangles;
}

Triangles RevolveBetween(const Profile& profile, const Value& part, vec3 from, vec3 to, int sides) {
  Triangles triangles = Revolve(profile, part, sides);
  // The profile starts at y = 0, which becomes `from`, and its +y axis is swung towards `to`.
  // Normals are not turned along, so this suits profiles that leave them unset.
  const quat turn = Swing({0, 1, 0}, to - from);
  for (Vertex& vertex : triangles) vertex.position = from + turn * vertex.position;
  return triangles;
}

// Adds just the points between the two ends, which the neighbouring arcs supply: 4 rings give
// points at 1/4, 1/2 and 3/4, and 1 ring gives none.
void AddWall(Profile& profile, vec2 from, vec2 to, const Value& part) {
  const int rings = part["rings"].Count(1, 1, kMaxDivisions);
  for (int i = 1; i < rings; ++i) profile.push_back(mix(from, to, float(i) / float(rings)));
}

Triangles Sphere(const Value& part) {
  const int sides = Sides(part);
  const vec3 radius = part["radius"].Vec3(vec3(0.5f));
  Profile profile;
  AddArc(profile, vec2(0), 1, part["latitude"].Vec2({-90, 90}),
         part["rings"].Count(std::max(2, sides * 2 / 3), 1, kMaxDivisions));
  Triangles triangles = Revolve(profile, part, sides);
  for (Vertex& vertex : triangles) {
    // The position is still on the unit sphere here. Dividing it by the radii gives the direction
    // of an ellipsoid's normal, so this must come before the scaling.
    vertex.normal = Unit(vertex.position / radius);
    vertex.position *= radius;
  }
  return triangles;
}

Triangles Capsule(const Value& part) {
  const auto [from, to] = ReadEnds(part);
  const float height = distance(vec3(from), vec3(to));
  // The latitude at which a straight wall touches both end balls. Radii 0.3 and 0.1 at a height of
  // 0.4 give asin(0.5) = 30 degrees: the lower arc runs from -90 to 30 and the upper from 30 to
  // 90. The clamp covers a ball that lies inside the other.
  const float slope = glm::degrees(std::asin(glm::clamp((from.w - to.w) / height, -1.f, 1.f)));
  const int sides = Sides(part, 10), steps = std::max(2, sides / 4);
  Profile profile;
  AddArc(profile, vec2(0), from.w, {-90, slope}, steps);
  AddWall(profile, profile.back(), vec2(0, height) + to.w * Polar(slope), part);
  AddArc(profile, {0, height}, to.w, {slope, 90}, steps);
  return RevolveBetween(profile, part, from, to, sides);
}

Triangles Tapered(const Value& part, vec4 from, vec4 to) {
  const float height = distance(vec3(from), vec3(to)), round = part["round"].Number(0);
  const bool caps = part["caps"].Flag(true);
  // Rounding can't exceed the end's radius or half the height, or the two arcs would overlap. At 0
  // an arc's three points coincide, and AddTriangle drops the empty quads between them.
  const float low = std::min({round, from.w, height / 2}), high = std::min({round, to.w, height / 2});
  Profile profile;
  if (caps) profile.emplace_back(0, 0);
  AddArc(profile, {from.w - low, low}, low, {-90, 0}, 2);
  AddWall(profile, profile.back(), {to.w, height - high}, part);
  AddArc(profile, {to.w - high, height - high}, high, {0, 90}, 2);
  if (caps) profile.emplace_back(0, height);
  return RevolveBetween(profile, part, from, to, Sides(part));
}

Triangles Cylinder(const Value& part) {
  const auto [from, to] = ReadEnds(part);
  return Tapered(part, from, to);
}

Triangles Cone(const Value& part) {
  const auto [from, to] = ReadEnds(part);
  return Tapered(part, from, vec4(vec3(to), 0));
}

Triangles Torus(const Value& part) {
  Profile profile;
  // Starts on the inner side and passes the bottom first, so that the outer half runs upwards as
  // Revolve expects.
  AddArc(profile, {part["radius"].Positive(0.5f), 0}, part["thickness"].Positive(0.1f), {-180, 180},
         part["rings"].Count(8, 3, kMaxDivisions));
  return Revolve(profile, part, Sides(part, 16));
}

Triangles Lathe(const Value& part) {
  return Revolve(ReadCurve(part, "profile", false), part, Sides(part));
}

/// Each face is a grid on the outer box whose rim is pulled onto the rounding around an inner box.
Triangles Box(const Value& part) {
  const vec3 half = part["size"].Vec3(vec3(1)) / 2.f;
  const float round = std::min({part["round"].Number(0), half.x, half.y, half.z});
  // A face has `steps` strips of rounding along both rims and one flat strip between: 2 steps give
  // 5 strips, no rounding gives 1.
  const int steps = round > 0 ? part["steps"].Count(1, 1, 8) : 0, last = 2 * steps + 1;
  const vec2 taper = part["taper"].Vec2(vec2(1));
  const vec3 inner = half - round;
  const auto line = [&](int axis, int i) {
    // `out` falls from 1 at the rim to 0 where the flat part begins. The tangent spaces the lines
    // at equal angles around the rounding, up to the 45 degrees where two faces meet.
    const float out = steps ? 1 - float(std::min(i, last - i)) / float(steps) : 0;
    return (inner[axis] + round * std::tan(out * kPi / 4)) * (i > steps ? 1.f : -1.f);
  };
  Triangles triangles;
  for (int face = 0; face < 6; ++face) {
    const int axis = face / 2, up = axis == 1 ? 2 : 1, across = 3 - axis - up;
    vec3 normal(0), upwards(0);
    normal[axis] = face % 2 ? 1 : -1;
    upwards[up] = 1;
    // Either 1 or -1: it runs the columns in the direction that makes the sheet face along
    // `normal`, on opposite faces alike.
    const float sense = cross(upwards, normal)[across];
    AddSheet(triangles, last, last, [&](int column, int row) {
      vec3 point = normal * half;
      point[across] = line(across, column) * sense;
      point[up] = line(up, row);
      const vec2 uv = 0.5f - vec2(line(across, column) / half[across], point[up] / half[up]) / 2.f;
      // `core` is the nearest point of the inner box. Without rounding it equals `point`, which
      // leaves no direction, so the face's normal is given as well.
      const vec3 core = clamp(point, -inner, inner), out = Unit(point - core, normal);
      point = core + out * round;
      // Runs from 1 at the bottom to `taper` at the top: a taper of 0.5 gives 0.75 halfway up.
      const vec2 width = mix(vec2(1), taper, 0.5f + point.y / half.y / 2);
      return Vertex{point * vec3(width.x, 1, width.y), taper == vec2(1) ? out : vec3(0), uv};
    });
  }
  return triangles;
}

Triangles Tube(const Value& part) {
  std::vector<vec4> path = ReadPath(part);
  const bool closed = part["closed"].Flag(false);
  const int count = int(path.size()), sides = Sides(part, 8);
  const vec2 section = part["section"].Vec2(vec2(1));
  const auto point = [&](int i) {
    return vec3(path[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]);
  };
  std::vector<quat> frames{Facing(point(1) - point(-1), part["up"].Vec3({0, 1, 0}))};
  // Each frame is the previous one swung by the change in direction. Aiming every frame at `up`
  // instead could make the tube twist abruptly where the path runs along it.
  for (int i = 1; i < count; ++i) {
    frames.push_back(Swing(frames.back() * vec3(0, 0, 1), point(i + 1) - point(i - 1)) * frames.back());
  }
  const auto extend = [&](vec4 first, vec4 last) {
    path.insert(path.begin(), first);
    path.push_back(last);
    frames.insert(frames.begin(), quat(frames.front()));
    frames.push_back(frames.back());
  };
  const std::string ends = part["ends"].Choice("round flat open");
  // Copied before the path grows, since both rings of a round cap are measured from the original
  // ends.
  const vec4 first = path.front(), last = path.back();
  // `shape` holds the ring's radius and its distance beyond the end, both in units of the end's
  // radius. A round cap adds a ring of 0.71 at 0.71 and then a point at 1; a flat one adds a point
  // at the end itself.
  const auto cap = [&](vec4 end, quat frame, vec2 shape) {
    return vec4(vec3(end) + frame * vec3(0, 0, end.w * shape.y), end.w * shape.x);
  };
  if (closed) {
    // Repeats the first ring so that the last row of quads closes the loop.
    path.push_back(first);
    frames.push_back(frames.front());
  } else if (ends != "open") {
    for (vec2 shape : ends == "round" ? Profile{Polar(45), Polar(90)} : Profile{vec2(0)}) {
      extend(cap(first, frames.front(), shape * vec2(1, -1)), cap(last, frames.back(), shape));
    }
  }
  Triangles triangles;
  const int rows = int(path.size()) - 1;
  AddSheet(triangles, sides, rows, [&](int side, int row) {
    const vec2 uv(float(side) / float(sides), float(row) / float(rows));
    const vec3 out(Polar(uv.x * 360) * section * path[row].w, 0);
    return Vertex{.position = vec3(path[row]) + frames[row] * out, .uv = uv};
  });
  return triangles;
}

Triangles Ground(const Value& part) {
  const vec2 size = part["size"].Vec2(vec2(10)), cells = round(part["cells"].Vec2(vec2(1)));
  if (std::min(cells.x, cells.y) < 1 || std::max(cells.x, cells.y) > kMaxDivisions) {
    part["cells"].Fail("expected from 1 to 256 cells each way");
  }
  // `height` shares this scope, so moving the scope's point before each reading lets a formula see
  // that vertex's x and z.
  const ScopePtr scope = Scope::Inside(part.GetScope());
  const Value height = part.In(scope)["height"];
  Triangles triangles;
  // Columns run along z and rows along x, because cross(z, x) is +y and the ground must face up.
  AddSheet(triangles, int(cells.y), int(cells.x), [&](int alongZ, int alongX) {
    const vec2 share = vec2(alongX, alongZ) / cells, at = (share - 0.5f) * size;
    scope->SetPoint("", {at.x, 0, at.y});
    return Vertex{.position = {at.x, height.Number(0), at.y}, .uv = {share.x, 1 - share.y}};
  });
  return triangles;
}

Triangles Quad(const Value& part) {
  const vec2 size = part["size"].Vec2(vec2(1));
  Triangles triangles;
  AddSheet(triangles, 1, 1, [&](int column, int row) {
    return Vertex{.position = {(vec2(column, row) - 0.5f) * size, 0}, .uv = 1.f - vec2(column, row)};
  });
  return triangles;
}

struct Shape {
  std::string_view name;
  std::string_view keys;
  Triangles (*build)(const Value&);
};

constexpr std::string_view kCylinderKeys = "radius height from to round caps sides rings arc";
constexpr Shape kShapes[] = {
    {"box", "size round steps taper", Box},
    {"sphere", "radius sides rings arc latitude", Sphere},
    {"capsule", "radius height from to sides rings arc", Capsule},
    {"cylinder", kCylinderKeys, Cylinder},
    {"cone", kCylinderKeys, Cone},
    {"torus", "radius thickness sides rings arc", Torus},
    {"lathe", "profile steps sides arc", Lathe},
    {"extrude", "outline steps depth bevel", Extrusion},
    {"tube", "path radius steps sides section up ends closed", Tube},
    {"ground", "size cells height", Ground},
    {"quad", "size", Quad},
};

const Shape& FindShape(const Value& part) {
  const std::string name = part["shape"].Text();
  std::string names;
  // The names passed on the way are gathered for the message, which is complete once none has
  // matched.
  for (const Shape& shape : kShapes) {
    if (shape.name == name) return shape;
    names += " " + std::string(shape.name);
  }
  part["shape"].Fail("expected one of:" + names);
}

}  // namespace

std::string_view ShapeKeys(const Value& part) {
  return FindShape(part).keys;
}

Triangles BuildShape(const Value& part) {
  Triangles triangles = FindShape(part).build(part);
  // AddTriangle drops triangles without area, so a quad of size 0, for example, arrives here
  // empty.
  if (triangles.empty()) part.Fail("this shape has no surface");
  return triangles;
}

}  // namespace edgewise::bake::model

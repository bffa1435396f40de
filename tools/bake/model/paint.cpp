/*
 * Gives vertices their colours and texture coordinates. Paint chooses between one plain colour,
 * tiles that pick a colour for each triangle, and a gradient that blends by vertex; the latter two
 * can run a formula through VertexFormula, which writes the vertex's coordinates into a scope
 * before each reading. LayOutTexture first projects coordinates from positions, if asked, and then
 * squeezes them into a rectangle. Positions are read as they stand, so each function must be
 * called while the triangles are in the space it expects.
 */
#include "bake/model/paint.h"

#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

/// A formula that may use a vertex's place in its part (x), in the model (wx), and its normal (nx).
class VertexFormula {
 public:
  // The scope is a fresh one inside the colour's own, so the names set for a vertex stay out of
  // the source's scope. `formula_` is read through `scope_`, so `scope_` must stay declared first.
  VertexFormula(const Value& color, std::string_view key, const mat4& toModel)
      : scope_(Scope::Inside(color.GetScope())), formula_(color.In(scope_)[key]), toModel_(toModel) {}

  float operator()(vec3 position, vec3 normal) const {
    scope_->SetPoint("", position);
    scope_->SetPoint("w", Apply(toModel_, position));
    scope_->SetPoint("n", Unit(mat3(toModel_) * normal));
    return formula_.Number();
  }

 private:
  ScopePtr scope_;
  Value formula_;
  mat4 toModel_;
};

void PaintTiles(Triangles& triangles, const std::vector<vec4>& colors, const VertexFormula& tile) {
  const int count = int(colors.size());
  for (size_t first = 0; first < triangles.size(); first += 3) {
    // Both halves of a quad have the same bounds, and so the same colour.
    Bounds bounds;
    for (size_t i = first; i < first + 3; ++i) bounds.Add(triangles[i].position);
    const int index = int(std::floor(tile(bounds.Center(), FaceNormal(triangles, first))));
    // The double remainder keeps negative indices in range: with 3 colours, -1 gives (-1 + 3) % 3
    // = 2, so the pattern runs on evenly across zero.
    for (size_t i = first; i < first + 3; ++i) triangles[i].color = colors[(index % count + count) % count];
  }
}

vec4 Ramp(const std::vector<vec4>& colors, float share) {
  // Needs at least one colour. With 3 colours, a share of 0.75 gives 1.5, halfway between the
  // second and third; a share of 1 gives 2, where the cap keeps the upper index inside the list.
  const float at = glm::clamp(share, 0.f, 1.f) * float(colors.size() - 1);
  return mix(colors[size_t(at)], colors[std::min(size_t(at) + 1, colors.size() - 1)], glm::fract(at));
}

void PaintGradient(Triangles& triangles, const std::vector<vec4>& colors, const Value& color,
                   const mat4& toModel) {
  const bool byFormula = color["by"].IsFormula();
  const int axis = byFormula ? 0 : color["by"].Choice("y x z")[0] - 'x';
  const Bounds bounds = BoundsOf(triangles);
  // Without a "range", an axis gradient spans the part's own bounds and a formula is taken to run
  // from 0 to 1.
  const vec2 range = color["range"].Vec2(byFormula ? vec2(0, 1) : vec2(bounds.low[axis], bounds.high[axis]));
  const VertexFormula formula(color, "by", toModel);
  for (Vertex& vertex : triangles) {
    const float at = byFormula ? formula(vertex.position, vertex.normal) : vertex.position[axis];
    // A range without length, as for a part that is flat along the axis, takes the first colour
    // instead of dividing by zero. A falling range also works: from 2 to 0, a value of 1.5 gives
    // -0.5 / -2 = 0.25.
    vertex.color = Ramp(colors, range.x == range.y ? 0 : (at - range.x) / (range.y - range.x));
  }
}

/// A point as seen from outside along an axis, with x to the right and y downwards.
vec2 SeenAlong(int axis, vec3 point) {
  if (axis == 0) return {point.z, -point.y};
  return axis == 1 ? vec2(point.x, -point.z) : vec2(-point.x, -point.y);
}

void Project(Triangles& triangles, const Value& uv) {
  const std::string kind = uv["project"].Choice("front side top box frontBack");
  const vec3 center = uv["center"].Vec3(vec3(0));
  const vec2 size = uv["size"].Vec2(vec2(1));
  if (size.x == 0 || size.y == 0) uv["size"].Fail("expected a size other than 0");
  for (size_t first = 0; first < triangles.size(); first += 3) {
    const vec3 normal = FaceNormal(triangles, first), lean = abs(normal);
    int axis = kind == "side" ? 0 : kind == "top" ? 1 : 2;
    // The axis is chosen for a whole triangle by the largest part of its normal, so its three
    // corners share one projection. Ties between y and z go to z.
    if (kind == "box") axis = lean.x > std::max(lean.y, lean.z) ? 0 : lean.y > lean.z ? 1 : 2;
    for (size_t i = first; i < first + 3; ++i) {
      vec2& at = triangles[i].uv;
      // The half puts "center" in the middle of the texture, and "size" is the extent that fills
      // it once.
      at = SeenAlong(axis, triangles[i].position - center) / size + 0.5f;
      // Front faces use the left half of the texture and back faces the right half, mirrored: 0.25
      // becomes 0.125 in front and 0.875 behind.
      if (kind == "frontBack") at.x = normal.z >= 0 ? at.x / 2 : 1 - at.x / 2;
    }
  }
}

}  // namespace

void Paint(Triangles& triangles, const Value& color, const mat4& toModel) {
  if (!color.IsObject()) {
    const vec4 plain = color ? color.Color() : vec4(1);
    for (Vertex& vertex : triangles) vertex.color = plain;
    return;
  }
  color.Allow("colors by range tiles");
  std::vector<vec4> colors;
  for (const Value& item : color["colors"].Items(1)) colors.push_back(item.Color());
  if (color["tiles"]) return PaintTiles(triangles, colors, VertexFormula(color, "tiles", toModel));
  PaintGradient(triangles, colors, color, toModel);
}

void LayOutTexture(Triangles& triangles, const Value& uv) {
  uv.Allow("project center size rect");
  if (uv["project"]) Project(triangles, uv);
  if (!uv["rect"]) return;
  const auto rect = uv["rect"].Numbers(4, 4);
  // This remaps whatever coordinates are there, projected or the shape's own, so it must come
  // after Project. A rect from 0.5 to 1 takes a u of 0.5 to 0.75.
  for (Vertex& vertex : triangles) vertex.uv = mix(vec2(rect[0], rect[1]), vec2(rect[2], rect[3]), vertex.uv);
}

}  // namespace edgewise::bake::model

/*
 * Turns the tree of parts in a source into triangles on the model's nodes. PartBuilder walks down
 * the tree with a Context that gathers placement and style; lists, "use" and "parts" lead back
 * into Add, while shapes and blends end in triangles. Those are shaded and painted in their own
 * space, and Finish then moves them into the model's space, lays out their texture, binds them to
 * joints and stores them in their node's space. Inside a blend, shapes become members of one field
 * instead, which is meshed once all are gathered. Joints and named materials must be in the model
 * beforehand.
 */
#include "bake/model/parts.h"

#include <algorithm>

#include <fmt/format.h>

#include "bake/model/blend.h"
#include "bake/model/copies.h"
#include "bake/model/paint.h"
#include "bake/model/rig.h"
#include "bake/model/shapes.h"
#include "bake/model/skinning.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

// Counts each list and each placed part on the way down, so a part that uses itself ends in an
// error and not in endless recursion.
constexpr int kMaxDepth = 40;
constexpr int kMaxTriangles = 300'000;
constexpr float kDefaultCrease = 65;
constexpr float kDefaultSoftness = 0.015f;
constexpr const char* kStyleKeys[] = {"color",  "material", "node",  "bone",   "softness", "flat",
                                      "crease", "uv",       "noise", "smooth", "cut"};

/// What a part takes over from the parts around it.
struct Context {
  mat4 matrix{1};
  bool mirrored = false;
  int depth = 0;
  std::map<std::string, Value, std::less<>> style;
  Blend* blend = nullptr;  ///< Inside a blend, `matrix` leads to the blend's space and not the model's.

  Value operator[](std::string_view key) const {
    const auto found = style.find(key);
    return found == style.end() ? Value() : found->second;
  }

  Context Enter(const Copy& copy) const {
    // Two mirrorings cancel out, hence the `!=`. Styles are copied, so what a part sets reaches
    // the parts within it but not its siblings.
    Context inner{matrix * copy.matrix, mirrored != copy.swapsSides, depth + 1, style, blend};
    for (const char* key : kStyleKeys) {
      if (const Value value = copy.part[key]) inner.style[key] = value;
    }
    return inner;
  }
};

void CheckKeys(const Value& part) {
  // Serves both as the keys of a plain group and as the list in the error below.
  std::string own = "shape use blend parts";
  if (part.Has("shape")) {
    own = "shape " + std::string(ShapeKeys(part));
  } else if (part.Has("use")) {
    own = "use with";
  } else if (part.Has("blend")) {
    own = "blend triangles cell";
  } else if (!part.Has("parts")) {
    part.Fail("expected a part, which has one of: " + own);
  }
  part.Allow(fmt::format("{} {} {} defaults", own, kPlacementKeys, fmt::join(kStyleKeys, " ")));
}

/// A formula is worked out once, so that every use of a random parameter sees the same number.
Value Settled(const Value& value) {
  return value.IsFormula() ? Value::Of(value.Number()) : value;
}

/// The part read in a scope that has its "defaults", where `given` does not replace them.
Value WithParameters(const Value& part, const Value& given) {
  if (!given && !part.Has("defaults")) return part;
  const ScopePtr scope = Scope::Inside(part.GetScope());
  // Given values go in first, so the defaults can see them and never replace them. Each default is
  // read in the new scope and may build on names already set there.
  for (const auto& [name, value] : given.Members()) scope->names[name] = Settled(value);
  for (const auto& [name, value] : part.IsObject() ? part["defaults"].Definitions() : Value().Definitions()) {
    if (!scope->names.contains(name))
      scope->names[name] = Settled(part.In(scope)["defaults"][name]).In(nullptr);
  }
  return part.In(scope);
}

void Displace(Triangles& triangles, const Value& noise) {
  noise.Allow("amount size seed");
  const vec3 amount = noise["amount"].Vec3(vec3(0.05f));
  const float size = noise["size"].Positive(0.5f);
  // The default is an argument, so a number is drawn even where "seed" is set. Adding a seed
  // therefore leaves the later random numbers of the scope as they were.
  const float seed = noise["seed"].Number(noise.GetScope()->random->Range(0, 20));
  for (Vertex& vertex : triangles) {
    const vec3 at = vertex.position / size + seed * 7.31f;
    // The three offsets let the axes move independently. The noise depends on position alone, so
    // corners of neighbouring triangles that coincide move together and the surface doesn't tear.
    vertex.position += amount * vec3(Noise(at), Noise(at + 19.7f), Noise(at - 43.3f));
  }
}

void Shade(Triangles& triangles, const Context& context) {
  const bool flat = context["flat"].Flag(false);
  // Must come before the normals are computed, since it changes the surface they describe.
  if (context["noise"]) Displace(triangles, context["noise"]);
  // Shapes that bring normals keep them unless a style asks for others. Only the first vertex is
  // looked at, so there must be one, and a shape has to give normals to all its vertices or to
  // none.
  if (flat || context["noise"] || context["crease"] || triangles[0].normal == vec3(0)) {
    ComputeNormals(triangles, flat ? 0 : context["crease"].Number(kDefaultCrease));
  }
}

class PartBuilder {
 public:
  explicit PartBuilder(Model& model) : model_(model) {}

  void Add(const Value& source, const Context& outer, const Value& parameters = {}) {
    if (outer.depth > kMaxDepth) source.Fail("this part uses itself");
    const Value part = WithParameters(source, parameters);
    if (part.IsList()) {
      Context inner = outer;
      ++inner.depth;
      for (const Value& item : part.Items()) Add(item, inner);
      return;
    }
    CheckKeys(part);
    Random before(0);
    for (const Copy& copy : PlaceCopies(part)) {
      // A mirror image draws the same random numbers as its original.
      Random& random = *copy.part.GetScope()->random;
      if (copy.isImage) random = before;
      before = random;
      AddCopy(copy.part, outer.Enter(copy));
    }
  }

 private:
  void AddCopy(const Value& part, const Context& context) {
    // The part's placement and styles are already in `context`, so they also apply to whatever is
    // used or grouped here.
    if (part.Has("use")) return Add(part.Lookup(part["use"].Text()), context, part["with"]);
    if (part.Has("parts")) return Add(part["parts"], context);
    if (part.Has("blend")) return AddBlend(part, context);
    if (!context.blend) return AddShape(part, context);
    // A member brings its own smoothing, cut, colour and joints. Material, node, texture layout
    // and shading are read once, from the blend's context.
    context.blend->members.push_back({ShapeField(part, context.matrix), context["smooth"].Number(0.05f),
                                      context["cut"].Flag(false), context["color"], Joints(context)});
  }

  void AddShape(const Value& part, const Context& context) {
    if (context["cut"]) context["cut"].Fail("only the members of a blend can cut");
    Triangles triangles = BuildShape(part);
    Shade(triangles, context);
    Paint(triangles, context["color"], context.matrix);
    Finish(triangles, part, context, Joints(context));
  }

  void AddBlend(const Value& part, const Context& context) {
    if (context.blend) part.Fail("a blend cannot hold another");
    Blend blend;
    Context inside = context;
    // The members are placed relative to the blend, because Finish applies the blend's own matrix
    // to the whole mesh. Keeping it here would apply it twice.
    inside.matrix = mat4(1);
    inside.blend = &blend;
    Add(part["blend"], inside);
    Triangles triangles = blend.Mesh(part["triangles"].Count(400, 8, 20'000), part["cell"].Number(0));
    if (triangles.empty()) part.Fail("this blend has no surface; is it thinner than its \"cell\"?");
    Shade(triangles, context);
    blend.Paint(triangles, context.matrix);
    if (blend.NamesJoints()) blend.Skin(triangles, context["softness"].Positive(kDefaultSoftness));
    // Where members name joints, the blend has already set the weights. The empty list stops
    // Finish from skinning the triangles again.
    Finish(triangles, part, context, blend.NamesJoints() ? std::vector<int>() : Joints(context));
  }

  std::vector<int> Joints(const Context& context) const {
    return ReadJoints(model_, context["bone"], context.mirrored);
  }

  void Finish(Triangles& triangles, const Value& part, const Context& context,
              const std::vector<int>& joints) {
    Move(triangles, context.matrix);
    LayOutTexture(triangles, context["uv"]);
    // Skinning comes after the move because the triangles must be in the model's space, where the
    // joints are.
    if (!joints.empty()) Skin(triangles, model_, joints, context["softness"].Positive(kDefaultSoftness));

    const int index = NodeFor(context);
    // Take this reference only after NodeFor, which may add a node and so move the others in
    // memory.
    Node& node = model_.nodes[index];
    const bool skinned = triangles[0].weights.x > 0;
    // One flag serves the whole node, so skinned and unskinned surfaces can't share it. The first
    // part to arrive decides.
    if (!node.surfaces.empty() && node.skinned != skinned) {
      part.Fail("either every part of the node \"" + node.name + "\" has a bone, or none has");
    }
    if (skinned && (node.parent >= 0 || node.local.Matrix() != mat4(1) || index < model_.jointCount)) {
      part.Fail("a part with a bone needs a node that has no parent and no place of its own");
    }
    node.skinned = skinned;
    // Undoes the node's place at rest, so that the node's matrix brings the triangles back to
    // where they were built. For a skinned node this is the identity.
    Move(triangles, inverse(model_.Place(model_.RestPose())[index]));
    // Parts with the same node and material are joined into one surface, which DrawCallCount
    // counts as one call.
    Triangles& surface = node.surfaces[MaterialFor(context["material"])];
    surface.insert(surface.end(), triangles.begin(), triangles.end());
    if (model_.TriangleCount() > kMaxTriangles) part.Fail("the model has far too many triangles");
  }

  int NodeFor(const Context& context) {
    const std::string name = context["node"].Text("Mesh");
    // An unknown name makes a new node without a parent. Being added at the end, it keeps joints
    // first and parents before children.
    if (model_.Find(name) < 0) model_.nodes.push_back({name});
    return context["node"] ? FindNode(model_, context["node"], context.mirrored) : model_.Find(name);
  }

  int MaterialFor(const Value& source) {
    const std::string name = source.Text("Default");
    const auto found = std::ranges::find(model_.materials, name, &Material::name);
    if (found != model_.materials.end()) return int(found - model_.materials.begin());
    // Only "Default" is made on demand; any other name must already be among the materials, so a
    // misspelt one is an error.
    if (name != "Default") source.Fail("there is no material \"" + name + "\"");
    model_.materials.push_back({name});
    return int(model_.materials.size()) - 1;
  }

  Model& model_;
};

}  // namespace

void BuildParts(const Document& document, Model& model) {
  PartBuilder builder(model);
  // Each top-level part starts from an empty context, without style or placement from the one
  // before.
  for (const Value& part : document.Parts()) builder.Add(part, {});
}

}  // namespace edgewise::bake::model

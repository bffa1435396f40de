/*
 * Turns the document's skeleton and plain nodes into the model's flat node list, joints first. An
 * entry may add a second, mirrored node right after its own. Parents are looked up among the nodes
 * added so far, so a parent has a lower index than its children and the order of the document
 * matters.
 */
#include "bake/model/rig.h"

namespace edgewise::bake::model {
namespace {

Transform ReadTransform(const Value& source, bool mirrored) {
  const vec3 at = source["at"].Vec3(vec3(0)), angles = source["rotate"].Vec3(vec3(0));
  return {mirrored ? MirrorPoint(at) : at, Euler(mirrored ? MirrorAngles(angles) : angles),
          source["scale"].Vec3(vec3(1))};
}

void AddNode(Model& model, const std::string& name, const Value& source, bool mirrored) {
  if (model.Find(name) >= 0) source.Fail("there is already a node \"" + name + "\"");
  source["holds"].Allow("at rotate");
  // The inverse shifts the node so that its own point `holds` lands on `at`: with `at` (0, 1, 0)
  // and `holds` at (0, 0, 1), unturned and unscaled, the origin goes to (0, 1, -1).
  mat4 place =
      ReadTransform(source, mirrored).Matrix() * inverse(ReadTransform(source["holds"], false).Matrix());
  const int parent = source["parent"] ? FindNode(model, source["parent"], mirrored) : -1;
  // Up to here the place is in the model's space; a node stores its transform relative to its
  // parent.
  if (parent >= 0) place = inverse(model.Place(model.RestPose())[parent]) * place;
  model.nodes.push_back({name, parent, Transform::From(place)});
}

void AddNodes(Model& model, const std::string& name, const Value& source) {
  AddNode(model, name, source, false);
  if (!source["mirror"].Flag(false)) return;
  if (OtherSide(name) == name) source["mirror"].Fail("a mirrored name must end in L or R");
  AddNode(model, OtherSide(name), source, true);
}

}  // namespace

void BuildRig(const Document& document, Model& model) {
  for (const auto& [name, joint] : document.Section("skeleton")) {
    joint.Allow("parent at mirror");
    if (model.nodes.empty() ? name != "Root" : !joint["parent"]) {
      joint.Fail("the first joint must be \"Root\", and every other needs a parent");
    }
    AddNodes(model, name, joint);
    if (model.nodes.size() > kMaxJoints) joint.Fail("a skeleton has at most 48 joints");
  }
  // Taken before the plain nodes follow, so that an index below jointCount means a joint.
  model.jointCount = int(model.nodes.size());
  for (const auto& [name, node] : document.Section("nodes")) {
    node.Allow("parent at rotate scale holds mirror");
    AddNodes(model, name, node);
  }
}

std::string OtherSide(const std::string& name) {
  if (!name.ends_with('L') && !name.ends_with('R')) return name;
  return name.substr(0, name.size() - 1) + (name.ends_with('L') ? 'R' : 'L');
}

int FindNode(const Model& model, const Value& name, bool mirrored) {
  const int node = model.Find(name.Text());
  if (node < 0) name.Fail("no joint or node \"" + name.Text() + "\" has been declared");
  const int twin = mirrored ? model.Find(OtherSide(name.Text())) : -1;
  return twin >= 0 ? twin : node;
}

}  // namespace edgewise::bake::model

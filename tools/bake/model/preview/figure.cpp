/*
 * Turns a text description into a loaded, dressed model, and a pose into batches of triangles in
 * the world. The constructor splits the text, reads the model and its textures, and leaves each
 * setting to Dress, which files it by node index. Draw looks those entries up while it walks the
 * nodes, then calls itself on the figures that hang there, so a whole tree of models comes out as
 * one flat list.
 */
#include "bake/model/preview/figure.h"

#include <cstdio>
#include <sstream>

#include "bake/files.h"
#include "bake/model/gltf.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

// Empty text gives no pieces, and a separator at the end adds none: "NODE=" yields just "NODE",
// which Dress then refuses.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
  return pieces;
}

Transform ParsePlace(const std::string& text) {
  vec3 at(0), angles(0);
  float scale = 1;
  const int count = std::sscanf(text.c_str(), "%f,%f,%f,%f,%f,%f,%f", &at.x, &at.y, &at.z, &angles.x,
                                &angles.y, &angles.z, &scale);
  // Three, six or seven numbers pass; four or five would leave the angles half given.
  if (count != 3 && count < 6) throw BakeError(text + ": expected x,y,z[,rx,ry,rz[,scale]]");
  return {at, Euler(angles), vec3(scale)};
}

}  // namespace

Figure::Figure(const std::string& description) {
  // '+' is split off first, so '@' in a later piece stays with the model hung there:
  // "a.glb@0,0,1+Hand=b.glb@1,0,0" places each by its own numbers.
  const auto pieces = Split(description, '+');
  const auto fileAndPlace = Split(pieces.at(0), '@');
  file_ = fileAndPlace.at(0);
  model_ = ReadGlb(file_);
  if (fileAndPlace.size() > 1) place_ = ParsePlace(fileAndPlace[1]);
  for (const Material& material : model_.materials) {
    const auto image = file_.parent_path() / material.texture;
    // A material without a texture still gets a null entry, which keeps the indices in step with
    // the model's materials.
    textures_.push_back(material.texture.empty() ? nullptr : std::make_shared<Picture>(Picture::Load(image)));
  }
  for (size_t i = 1; i < pieces.size(); ++i) Dress(pieces[i]);
}

// A second tint or texture for a node replaces the first, while hung models add up.
void Figure::Dress(const std::string& setting) {
  const auto pair = Split(setting, '=');
  const int node = pair.size() == 2 ? model_.Find(pair[0]) : -1;
  if (node < 0) throw BakeError(setting + ": expected NODE=WHAT with a node of " + file_.string());
  if (pair[1].starts_with('#')) {
    // Plot multiplies colours before it converts them to sRGB, so the tint must be linear.
    tints_[node] = {ToLinear(ParseColor(pair[1])), 1};
  } else if (pair[1].ends_with(".png")) {
    swapped_[node] = std::make_shared<Picture>(Picture::Load(pair[1]));
  } else {
    attached_.emplace(node, std::make_shared<Figure>(pair[1]));
  }
}

Batches Figure::Draw(const std::vector<Transform>& pose, const mat4& parent) const {
  const mat4 world = parent * place_.Matrix();
  const std::vector<mat4> places = model_.Place(pose), skin = SkinMatrices(model_, pose);
  Batches batches;
  for (int index = 0; index < int(model_.nodes.size()); ++index) {
    const Node& node = model_.nodes[index];
    for (const auto& [material, triangles] : node.surfaces) {
      Batch batch{triangles, model_.materials[material],
                  swapped_.contains(index) ? swapped_.at(index) : textures_[material]};
      if (tints_.contains(index)) batch.material.color = tints_.at(index);
      if (node.skinned) {
        for (Vertex& vertex : batch.triangles) vertex = Deform(vertex, skin);
      }
      Move(batch.triangles, world * places[index]);
      batches.push_back(std::move(batch));
    }
  }
  for (const auto& [node, figure] : attached_) {
    // The node's posed place becomes the parent, so a hung model follows the hand while keeping
    // its own rest pose.
    for (Batch& batch : figure->Draw(figure->model_.RestPose(), world * places[node]))
      batches.push_back(std::move(batch));
  }
  return batches;
}

// The result stays in sRGB: "#ff8000" gives about (1, 0.5, 0).
vec3 ParseColor(const std::string& text) {
  glm::uvec3 bytes;
  if (std::sscanf(text.c_str(), "#%2x%2x%2x", &bytes.x, &bytes.y, &bytes.z) != 3) {
    throw BakeError(text + ": expected a colour like #rrggbb");
  }
  return vec3(bytes) / 255.f;
}

// Blends four matrices, hence the start from zero; the weights should sum to 1 or the position is
// scaled. The normal may lose its unit length, which Light restores.
Vertex Deform(Vertex vertex, const std::vector<mat4>& skin) {
  mat4 matrix(0);
  for (int i = 0; i < 4; ++i) matrix += skin[vertex.joints[i]] * vertex.weights[i];
  vertex.position = Apply(matrix, vertex.position);
  vertex.normal = mat3(matrix) * vertex.normal;
  return vertex;
}

// Undoes the rest place, then applies the posed one. A joint raised from 1 to 1.5 moves a vertex
// at 1.2 to 1.7, and the rest pose gives identity matrices.
std::vector<mat4> SkinMatrices(const Model& model, const std::vector<Transform>& pose) {
  const std::vector<mat4> rest = model.Place(model.RestPose());
  std::vector<mat4> skin = model.Place(pose);
  for (size_t node = 0; node < skin.size(); ++node) skin[node] *= inverse(rest[node]);
  return skin;
}

}  // namespace edgewise::bake::model

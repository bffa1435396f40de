/*
 * Rebuilds a model from a binary glTF file laid out the way EncodeGlb lays it out. ReadGlb goes
 * through materials, nodes and clips in file order, so that the indices by which they refer to
 * each other stay valid. ReadAccessor widens numbers of whatever type to vec4 for both meshes and
 * animations. Positions, rotations and triangles are mirrored in x on the way in, which undoes the
 * mirroring done when writing.
 */
#include <algorithm>
#include <cstring>

#include <tiny_gltf.h>

#include "bake/model/gltf.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

template <class Number>
float NumberAt(const unsigned char* bytes) {
  Number number;
  // Copying the bytes avoids reading a number through a pointer that may not be aligned for it.
  std::memcpy(&number, bytes, sizeof number);
  return float(number);
}

// Expects items of at most four components, packed without gaps from the start of their buffer
// view. Components that the file doesn't have stay 0.
std::vector<vec4> ReadAccessor(const tinygltf::Model& gltf, int index) {
  const auto& accessor = gltf.accessors.at(index);
  const auto& view = gltf.bufferViews.at(accessor.bufferView);
  const unsigned char* bytes = gltf.buffers.at(view.buffer).data.data() + view.byteOffset;
  const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const auto read = accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? NumberAt<float>
                    : size == 4                                             ? NumberAt<uint32_t>
                    : size == 2                                             ? NumberAt<uint16_t>
                                                                            : NumberAt<uint8_t>;
  std::vector<vec4> items(accessor.count, vec4(0));
  for (vec4& item : items) {
    for (int i = 0; i < tinygltf::GetNumComponentsInType(accessor.type); ++i, bytes += size)
      item[i] = read(bytes);
  }
  return items;
}

Triangles ReadTriangles(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
  std::vector<Vertex> vertices(gltf.accessors.at(primitive.attributes.at("POSITION")).count);
  const auto fill = [&](const char* name, auto Vertex::*field) {
    // An absent attribute leaves the field as Vertex initialises it.
    if (!primitive.attributes.contains(name)) return;
    const auto items = ReadAccessor(gltf, primitive.attributes.at(name));
    for (size_t i = 0; i < vertices.size(); ++i) vertices[i].*field = items.at(i);
  };
  fill("POSITION", &Vertex::position);
  fill("NORMAL", &Vertex::normal);
  fill("TEXCOORD_0", &Vertex::uv);
  fill("COLOR_0", &Vertex::color);
  fill("JOINTS_0", &Vertex::joints);
  fill("WEIGHTS_0", &Vertex::weights);
  Triangles triangles;
  // Undoes the indexing: each index becomes a full copy of its vertex, so three in a row make a
  // triangle.
  for (vec4 index : ReadAccessor(gltf, primitive.indices)) triangles.push_back(vertices.at(size_t(index.x)));
  Move(triangles, kMirrorX);
  return triangles;
}

Node ReadNode(const tinygltf::Model& gltf, const tinygltf::Node& source) {
  Node node{.name = source.name, .skinned = source.skin >= 0};
  if (const auto& v = source.translation; !v.empty()) node.local.position = {-v[0], v[1], v[2]};
  // glTF stores x, y, z, w while the constructor takes w first. Mirroring x keeps the x part of
  // the turn and negates y and z, as MirrorValue does for channels.
  if (const auto& v = source.rotation; !v.empty()) node.local.rotation = glm::dquat(v[3], v[0], -v[1], -v[2]);
  if (const auto& v = source.scale; !v.empty()) node.local.scale = {v[0], v[1], v[2]};
  if (source.mesh < 0) return node;
  for (const auto& primitive : gltf.meshes.at(source.mesh).primitives) {
    // Surfaces are keyed by material, so a mesh should have one primitive for each material, as
    // AddNode writes it.
    node.surfaces[primitive.material] = ReadTriangles(gltf, primitive);
  }
  return node;
}

Material ReadMaterial(const tinygltf::Model& gltf, const tinygltf::Material& source) {
  const auto& color = source.pbrMetallicRoughness.baseColorFactor;
  const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
  // The material points to a texture, which points to an image, whose uri is the name kept here. A
  // negative index means no texture.
  return {source.name,
          {color[0], color[1], color[2], color[3]},
          texture < 0 ? "" : gltf.images.at(gltf.textures.at(texture).source).uri,
          source.alphaMode,
          source.doubleSided,
          source.extensions.contains(kUnlitExtension)};
}

Clip ReadClip(const tinygltf::Model& gltf, const tinygltf::Animation& source) {
  // Has is asked first, so a clip without this extra counts as not looping.
  Clip clip{source.name, source.extras.Has("loop") && source.extras.Get("loop").Get<bool>()};
  for (const auto& link : source.channels) {
    Channel channel{link.target_node,
                    Property(std::ranges::find(kChannelPaths, link.target_path) - kChannelPaths)};
    const auto& sampler = source.samplers.at(link.sampler);
    for (vec4 time : ReadAccessor(gltf, sampler.input)) channel.times.push_back(time.x);
    for (vec4 value : ReadAccessor(gltf, sampler.output))
      channel.values.push_back(MirrorValue(value, channel.property));
    clip.channels.push_back(channel);
  }
  // AddClip leaves this entry out when a clip has no events.
  if (!source.extras.Has("events")) return clip;
  for (const auto& event : source.extras.Get("events").Get<tinygltf::Value::Array>()) {
    clip.events.push_back(
        {float(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>()});
  }
  return clip;
}

}  // namespace

Model ReadGlb(const std::filesystem::path& file) {
  tinygltf::TinyGLTF library;
  // Accepts images without decoding them, since a material needs only the uri.
  library.SetImageLoader([](auto...) { return true; }, nullptr);
  tinygltf::Model gltf;
  std::string error, warning;
  if (!library.LoadBinaryFromFile(&gltf, &error, &warning, file))
    throw std::runtime_error(file.string() + ": " + error);

  Model model;
  for (const auto& material : gltf.materials) model.materials.push_back(ReadMaterial(gltf, material));
  for (const auto& node : gltf.nodes) model.nodes.push_back(ReadNode(gltf, node));
  // glTF lists children while a node here stores its parent, so this has to wait until all nodes
  // exist.
  for (size_t parent = 0; parent < gltf.nodes.size(); ++parent) {
    for (int child : gltf.nodes[parent].children) model.nodes.at(child).parent = int(parent);
  }
  if (!gltf.skins.empty()) model.jointCount = int(gltf.skins[0].joints.size());
  for (const auto& animation : gltf.animations) model.clips.push_back(ReadClip(gltf, animation));
  return model;
}

}  // namespace edgewise::bake::model

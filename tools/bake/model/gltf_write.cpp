/*
 * Encodes a model as a single binary glTF with one buffer. Writer does all the conversion in its
 * constructor, adding materials, nodes, the skin and clips in turn, and Bytes then only serialises
 * the result. Numbers of every kind go through AddAccessor, which appends them to the buffer and
 * returns the index by which the rest of the file refers to them. Nodes keep their order from the
 * model, so the parents, joints and channel targets can use the model's own indices.
 */
#include <algorithm>
#include <sstream>
#include <unordered_map>

#include <tiny_gltf.h>

#include "bake/model/gltf.h"
#include "bake/model/surface.h"

namespace edgewise::bake::model {
namespace {

struct IndexedMesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
};

// Merges corners that are equal once rounded and returns an index for each corner. The two
// triangles of a flat quad, six corners, come out as four vertices and six indices. The first
// corner of each group is stored with its unrounded values.
IndexedMesh Weld(Triangles triangles, bool textured) {
  IndexedMesh mesh;
  std::unordered_map<std::string, uint32_t> known;
  for (Vertex& vertex : triangles) {
    // Without a texture the coordinates are not written, so differences in them must not keep
    // corners apart.
    if (!textured) vertex.uv = vec2(0);
    Vertex key = vertex;
    // Keys are compared as bytes, in which -0 and 0 differ. Adding 0 turns -0 into 0, so that
    // -0.000001, which rounds to -0, matches 0.000001. Fields other than position and normal must
    // match exactly.
    key.position = round(key.position * 1e5f) + 0.f;
    key.normal = round(key.normal * 1e3f) + 0.f;
    const auto [entry, isNew] =
        known.emplace(std::string(reinterpret_cast<const char*>(&key), sizeof key), mesh.vertices.size());
    if (isNew) mesh.vertices.push_back(vertex);
    mesh.indices.push_back(entry->second);
  }
  return mesh;
}

template <class Item>
int Append(std::vector<Item>& list, Item item) {
  list.push_back(std::move(item));
  return int(list.size()) - 1;
}

class Writer {
 public:
  explicit Writer(const Model& model) : model_(model) {
    gltf_.asset.generator = "Edgewise bake";
    gltf_.buffers.resize(1);
    gltf_.scenes.resize(1);
    gltf_.defaultScene = 0;
    for (const Material& material : model.materials) AddMaterial(material);
    for (const Node& node : model.nodes) AddNode(node);
    // Nodes already refer to skin 0 by now, so exactly one skin is added if any node is skinned.
    if (std::ranges::any_of(model.nodes, &Node::skinned)) AddSkin();
    for (const Clip& clip : model.clips) AddClip(clip);
    // glTF allows no buffer of zero bytes, so a model without any data has none at all.
    if (gltf_.buffers[0].data.empty()) gltf_.buffers.clear();
  }

  std::string Bytes() {
    tinygltf::TinyGLTF library;
    // With no image writer set, images stay references by uri.
    library.SetImageWriter(nullptr, nullptr);
    std::ostringstream stream;
    if (!library.WriteGltfSceneToStream(&gltf_, stream, false, true))
      throw std::runtime_error("cannot encode glTF");
    return stream.str();
  }

 private:
  // Each list gets a buffer view of its own, so no offsets or strides are needed within a view. A
  // target of 0 is for data that is neither vertices nor indices.
  template <class Item>
  int AddAccessor(const std::vector<Item>& items, int type, int target = 0,
                  int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    auto& data = gltf_.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = data.size();
    view.byteLength = items.size() * sizeof(Item);
    view.target = target;
    const auto* bytes = reinterpret_cast<const unsigned char*>(items.data());
    data.insert(data.end(), bytes, bytes + view.byteLength);
    // Pads to a multiple of four so that the next list starts aligned, as glTF requires for its
    // numbers. Three 16-bit indices take 6 bytes and are padded to 8, while the view's length
    // stays 6.
    data.resize((data.size() + 3) / 4 * 4);

    tinygltf::Accessor accessor;
    accessor.bufferView = Append(gltf_.bufferViews, view);
    accessor.componentType = componentType;
    accessor.type = type;
    accessor.count = items.size();
    return Append(gltf_.accessors, accessor);
  }

  template <class Item, class Field>
  int AddAttribute(const IndexedMesh& mesh, Field Vertex::*field,
                   int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    std::vector<Item> items;
    for (const Vertex& vertex : mesh.vertices) items.emplace_back(vertex.*field);
    // Lets AddAccessor take the vector's length as the accessor type below.
    static_assert(TINYGLTF_TYPE_VEC3 == 3, "a vector's type is its length");
    return AddAccessor(items, Item::length(), TINYGLTF_TARGET_ARRAY_BUFFER, componentType);
  }

  int AddIndices(const IndexedMesh& mesh) {
    const int target = TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER;
    // Short indices serve up to 65534 vertices, which keeps 65535, the value glTF reserves for
    // restarting a primitive, out of the list.
    if (mesh.vertices.size() >= UINT16_MAX) {
      return AddAccessor(mesh.indices, TINYGLTF_TYPE_SCALAR, target, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    }
    return AddAccessor(std::vector<uint16_t>(mesh.indices.begin(), mesh.indices.end()), TINYGLTF_TYPE_SCALAR,
                       target, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
  }

  tinygltf::Primitive MakePrimitive(Triangles triangles, int material, bool skinned) {
    Move(triangles, kMirrorX);
    // The game may give any named material a texture; the default one is all vertex colours.
    const Material& look = model_.materials[material];
    const bool textured = look.name != "Default" || !look.texture.empty();
    const IndexedMesh mesh = Weld(triangles, textured);
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = material;
    primitive.indices = AddIndices(mesh);
    auto& attributes = primitive.attributes;
    attributes["POSITION"] = AddAttribute<vec3>(mesh, &Vertex::position);
    const auto [low, high] = BoundsOf(mesh.vertices);
    // glTF requires the bounds of positions. They go to the last accessor added, so no other may
    // be added between the positions and these lines.
    gltf_.accessors.back().minValues = {low.x, low.y, low.z};
    gltf_.accessors.back().maxValues = {high.x, high.y, high.z};
    attributes["NORMAL"] = AddAttribute<vec3>(mesh, &Vertex::normal);
    attributes["COLOR_0"] = AddAttribute<vec4>(mesh, &Vertex::color);
    if (textured) attributes["TEXCOORD_0"] = AddAttribute<vec2>(mesh, &Vertex::uv);
    if (skinned) {
      attributes["JOINTS_0"] =
          AddAttribute<glm::vec<4, uint8_t>>(mesh, &Vertex::joints, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
      attributes["WEIGHTS_0"] = AddAttribute<vec4>(mesh, &Vertex::weights);
    }
    return primitive;
  }

  void AddMaterial(const Material& material) {
    tinygltf::Material out;
    out.name = material.name;
    out.alphaMode = material.alphaMode;
    out.doubleSided = material.doubleSided;
    out.emissiveFactor = {0, 0, 0};
    auto& surface = out.pbrMetallicRoughness;
    surface.baseColorFactor = {material.color.r, material.color.g, material.color.b, material.color.a};
    // glTF takes a material as fully metallic when this is left out.
    surface.metallicFactor = 0;
    if (!material.texture.empty()) {
      tinygltf::Image image;
      image.uri = material.texture;
      tinygltf::Texture texture;
      texture.source = Append(gltf_.images, image);
      surface.baseColorTexture.index = Append(gltf_.textures, texture);
    }
    if (material.unlit) {
      out.extensions[kUnlitExtension] = tinygltf::Value(tinygltf::Value::Object());
      // Assigned rather than appended, so the extension is listed once however many materials are
      // unlit.
      gltf_.extensionsUsed = {kUnlitExtension};
    }
    gltf_.materials.push_back(out);
  }

  void AddNode(const Node& node) {
    tinygltf::Node out;
    out.name = node.name;
    const auto& [at, turn, scale] = node.local;
    // Parts of the transform that equal glTF's defaults are left out, and ReadNode then keeps its
    // own defaults for them.
    if (at != vec3(0)) out.translation = {-at.x, at.y, at.z};
    if (turn != kNoTurn) out.rotation = {turn.x, -turn.y, -turn.z, turn.w};
    if (distance(scale, vec3(1)) > 1e-5f) out.scale = {scale.x, scale.y, scale.z};
    if (!node.surfaces.empty()) {
      tinygltf::Mesh mesh;
      mesh.name = node.name;
      for (const auto& [material, triangles] : node.surfaces) {
        mesh.primitives.push_back(MakePrimitive(triangles, material, node.skinned));
      }
      out.mesh = Append(gltf_.meshes, mesh);
    }
    if (node.skinned) out.skin = 0;
    // Appending may move the array of nodes, so it is finished before a reference to the parent's
    // children is taken. The parent must already have been added, so in the model parents come
    // before their children.
    const int index = Append(gltf_.nodes, out);
    (node.parent < 0 ? gltf_.scenes[0].nodes : gltf_.nodes[node.parent].children).push_back(index);
  }

  void AddSkin() {
    tinygltf::Skin skin;
    const std::vector<mat4> places = model_.Place(model_.RestPose());
    std::vector<mat4> inverseBinds;
    for (int joint = 0; joint < model_.jointCount; ++joint) {
      // Joints are the first jointCount nodes of the model, so a joint's number is also its node's
      // index.
      skin.joints.push_back(joint);
      // Mirroring on both sides carries the matrix into glTF's space. A joint at x = 2 has an
      // inverse that moves by -2; mirrored it moves by 2, which cancels the joint's place at x =
      // -2 in the file.
      inverseBinds.push_back(kMirrorX * inverse(places[joint]) * kMirrorX);
    }
    skin.skeleton = 0;
    skin.inverseBindMatrices = AddAccessor(inverseBinds, TINYGLTF_TYPE_MAT4);
    gltf_.skins.push_back(skin);
  }

  // Channels with identical key times share one accessor. The list must not be empty, because glTF
  // wants the bounds of key times and they are taken from its ends, which also means the times
  // must be ascending.
  int TimesAccessor(const std::vector<float>& times) {
    if (!times_.contains(times)) {
      times_[times] = AddAccessor(times, TINYGLTF_TYPE_SCALAR);
      gltf_.accessors.back().minValues = {times.front()};
      gltf_.accessors.back().maxValues = {times.back()};
    }
    return times_[times];
  }

  void AddChannel(tinygltf::Animation& animation, const Channel& channel) {
    std::vector<vec4> values;
    for (vec4 value : channel.values) values.push_back(MirrorValue(value, channel.property));
    tinygltf::AnimationSampler sampler;
    sampler.input = TimesAccessor(channel.times);
    sampler.output = channel.property == Property::Rotation
                         ? AddAccessor(values, TINYGLTF_TYPE_VEC4)
                         : AddAccessor(std::vector<vec3>(values.begin(), values.end()), TINYGLTF_TYPE_VEC3);
    tinygltf::AnimationChannel out;
    out.sampler = Append(animation.samplers, sampler);
    out.target_node = channel.node;
    out.target_path = kChannelPaths[int(channel.property)];
    animation.channels.push_back(out);
  }

  void AddClip(const Clip& clip) {
    using Extra = tinygltf::Value;
    tinygltf::Animation animation;
    animation.name = clip.name;
    for (const Channel& channel : clip.channels) AddChannel(animation, channel);
    Extra::Array events;
    for (const Event& event : clip.events) {
      events.emplace_back(Extra::Object{{"time", Extra(double(event.time))}, {"name", Extra(event.name)}});
    }
    Extra::Object extras{{"loop", Extra(clip.loop)}};
    if (!events.empty()) extras["events"] = Extra(events);
    animation.extras = Extra(extras);
    gltf_.animations.push_back(animation);
  }

  const Model& model_;
  tinygltf::Model gltf_;
  std::map<std::vector<float>, int> times_;
};

}  // namespace

std::string EncodeGlb(const Model& model) {
  return Writer(model).Bytes();
}

}  // namespace edgewise::bake::model

/*
 * Turns the bytes of a binary glTF file into a Model. GltfReader parses them in its constructor;
 * Read then converts materials, meshes and skins before nodes, because surfaces look up materials
 * by index, and nodes look up meshes and skins. Nodes that name the same mesh therefore share it.
 * The numbers in buffers pass through ReadVectors, which checks them against the buffer's size. A
 * fault is thrown as a plain exception, to which Model::Load adds the path.
 */
#include "engine/render/model.h"

#include <cstring>
#include <numeric>

#include <tiny_gltf.h>

// glTF is right-handed and its colours are linear; everything is mirrored in x and turned to sRGB here.
namespace edgewise {
namespace {

// A mirror in x negates a rotation's y and z, given as x, y, z, w: a turn about y of (0, 0.71, 0,
// 0.71) becomes (0, -0.71, 0, 0.71).
constexpr Vec4 kMirrorPoint{-1, 1, 1, 1}, kMirrorRotation{1, -1, -1, 1};
// Vertex indices pass through floats, which hold each whole number below 2^24 exactly.
constexpr std::size_t kMostElements = 1 << 24;

void Require(bool isTrue, const char* problem) {
  if (!isTrue) throw std::runtime_error(problem);
}

template <class T>
const T& Item(const std::vector<T>& list, int index) {
  // An index of -1, which the library uses for "none", becomes huge and is refused as well, so
  // callers test for it first where it is allowed.
  Require(static_cast<std::size_t>(index) < list.size(), "it refers to something that it does not hold");
  return list[index];
}

Vec4 ToVec4(const std::vector<double>& numbers, Vec4 fallback) {
  // Emission [1, 0.5, 0] with the fallback (0, 0, 0, 1) gives (1, 0.5, 0, 1); an empty list gives
  // the whole fallback.
  for (std::size_t i = 0; i < numbers.size() && i < 4; ++i) fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

Color FromLinear(Vec4 linear) {
  const auto encode = [](float v) {
    // The curve of sRGB, straight near black: 0.5 becomes about 0.735. Alpha is no colour and
    // stays linear.
    return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1 / 2.4f) - 0.055f;
  };
  return {encode(linear.r), encode(linear.g), encode(linear.b), linear.a};
}

Vec2 FlipV(Vec4 uv) {
  return {uv.x, 1 - uv.y};
}

template <class T>
float ReadNumber(const unsigned char* bytes, bool isNormalized) {
  T value;
  // Copied, since the bytes need not be aligned for T. Normalised, the unsigned byte 51 reads as
  // 51 / 255 = 0.2; floats ignore the flag.
  std::memcpy(&value, bytes, sizeof value);
  return isNormalized && std::is_integral_v<T> ? float(value) / float(std::numeric_limits<T>::max())
                                               : float(value);
}

auto NumberReader(int componentType) {
  switch (componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return &ReadNumber<std::int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return &ReadNumber<std::uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT: return &ReadNumber<std::int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return &ReadNumber<std::uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return &ReadNumber<std::uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return &ReadNumber<float>;
    default: throw std::runtime_error("it holds an unknown kind of number");
  }
}

/// Leaves a picture inside the file encoded, until a material wants it.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int,
                    const unsigned char* bytes, int size, void*) {
  image->image.assign(bytes, bytes + size);
  return true;
}

class GltfReader {
 public:
  explicit GltfReader(const std::string& bytes) {
    tinygltf::TinyGLTF library;
    // Must come before the load, which would otherwise decode the pictures on the spot.
    library.SetImageLoader(KeepImageBytes, nullptr);
    std::string error, warning;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    Require(library.LoadBinaryFromMemory(&gltf_, &error, &warning, data, bytes.size()),
            "not a whole glTF file");
  }

  Model Read() {
    for (const auto& material : gltf_.materials) materials_.push_back(ReadMaterial(material));
    for (const auto& mesh : gltf_.meshes) meshes_.push_back(ReadSurfaces(mesh));
    for (const auto& skin : gltf_.skins) skins_.push_back(ReadSkin(skin));
    Model model;
    for (const auto& node : gltf_.nodes) model.nodes.push_back(ReadNode(node));
    LinkParents(model.nodes);
    for (const auto& animation : gltf_.animations) model.clips.push_back(ReadClip(animation));
    return model;
  }

 private:
  /// Each element as a vector that is filled up from `fallback`; a matrix makes four.
  std::vector<Vec4> ReadVectors(int index, Vec4 fallback = Vec4(0)) const {
    const tinygltf::Accessor& accessor = Item(gltf_.accessors, index);
    const tinygltf::BufferView& view = Item(gltf_.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& data = Item(gltf_.buffers, view.buffer).data;
    const auto read = NumberReader(accessor.componentType);
    const int width = tinygltf::GetNumComponentsInType(accessor.type), stride = accessor.ByteStride(view);
    const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // The library reports an unknown type or a bad stride as -1, which fails here, before the
    // numbers enter the sum below.
    Require(!accessor.sparse.isSparse && width > 0 && stride >= width * numberSize,
            "it holds an unknown layout");
    const std::size_t start = view.byteOffset + accessor.byteOffset;
    // The last element needs only its own bytes, not a full stride: three elements of 12 bytes, 16
    // apart, take 2 * 16 + 12 = 44. Refusing a count of 0 keeps count - 1 from wrapping and
    // promises callers at least one vector.
    Require(accessor.count > 0 && accessor.count < kMostElements && start < data.size() &&
                start + (accessor.count - 1) * stride + width * numberSize <= data.size(),
            "its data is cut short");

    std::vector<Vec4> vectors;
    vectors.reserve(accessor.count);
    for (std::size_t element = 0; element < accessor.count; ++element) {
      for (int i = 0; i < width; ++i) {
        // A 16-number matrix starts a new vector at 0, 4, 8 and 12; an RGB colour takes its alpha
        // from the fallback.
        if (i % 4 == 0) vectors.push_back(fallback);
        vectors.back()[i % 4] = read(&data[start + element * stride + i * numberSize], accessor.normalized);
      }
    }
    return vectors;
  }

  Asset<Texture> ReadTexture(const tinygltf::Texture& texture) const {
    constexpr std::string_view kFolder = "images/", kSuffix = ".png";
    const tinygltf::Image& image = Item(gltf_.images, texture.source);
    if (image.uri.empty())
      return Texture::FromPixels(
          DecodeImage(std::string(image.image.begin(), image.image.end()), "a picture in it"));
    // "images/brick.png" gives a name that starts at 7 and is 16 - 7 - 4 = 5 long: "brick".
    const std::size_t folder = image.uri.find(kFolder), name = folder + kFolder.size();
    Require(folder != std::string::npos && image.uri.ends_with(kSuffix),
            "a texture is not a PNG under images/");
    return LoadAsset<Texture>(image.uri.substr(name, image.uri.size() - name - kSuffix.size()));
  }

  Asset<Material> ReadMaterial(const tinygltf::Material& source) const {
    auto material = std::make_shared<Material>();
    const auto& surface = source.pbrMetallicRoughness;
    material->shader = source.extensions.contains("KHR_materials_unlit") ? Shader::Unlit : Shader::Lit;
    material->blend = source.alphaMode == "OPAQUE" ? Blend::Opaque : Blend::Alpha;
    material->doubleSided = source.doubleSided;
    material->color = FromLinear(ToVec4(surface.baseColorFactor, Vec4(1)));
    material->emission = FromLinear(ToVec4(source.emissiveFactor, {0, 0, 0, 1}));
    // Roughness 0.7 gives gloss 0.3; glTF's default roughness of 1 gives none, and so no
    // highlight.
    material->gloss = Clamp01(1 - static_cast<float>(surface.roughnessFactor));
    if (surface.baseColorTexture.index >= 0)
      material->texture = ReadTexture(Item(gltf_.textures, surface.baseColorTexture.index));
    return material;
  }

  std::vector<MeshVertex> ReadVertices(const tinygltf::Primitive& primitive) const {
    Require(primitive.attributes.contains("POSITION"), "a mesh has no positions");
    const std::vector<Vec4> positions = ReadVectors(primitive.attributes.at("POSITION"));
    std::vector<MeshVertex> vertices;
    vertices.reserve(positions.size());
    for (const Vec4 position : positions) vertices.push_back({position * kMirrorPoint});
    // An attribute that is absent leaves the vertex's defaults. One that is there must match the
    // positions in number, since it is paired with them by index.
    const auto fill = [&](const char* name, auto set) {
      if (!primitive.attributes.contains(name)) return;
      const std::vector<Vec4> values = ReadVectors(primitive.attributes.at(name), Vec4(1));
      Require(values.size() == vertices.size(), "the lists of a mesh differ in length");
      for (std::size_t i = 0; i < values.size(); ++i) set(vertices[i], values[i]);
    };
    fill("NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = value * kMirrorPoint; });
    fill("TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = vertex.lightmapUv = FlipV(value); });
    // Must follow TEXCOORD_0, which sets both; the lightmap's own coordinates then replace the
    // copy.
    fill("TEXCOORD_1", [](MeshVertex& vertex, Vec4 value) { vertex.lightmapUv = FlipV(value); });
    fill("COLOR_0", [](MeshVertex& vertex, Vec4 value) { vertex.color = ToBytes(FromLinear(value)); });
    fill("WEIGHTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.weights = value; });
    fill("JOINTS_0", [](MeshVertex& vertex, Vec4 value) {
      for (int i = 0; i < 4; ++i) {
        // Tested before the cast, as a byte cannot hold every larger number. Slots without weight
        // are tested too.
        Require(value[i] >= 0 && value[i] < ModelSkin::kMaxJoints, "a skin has more than 48 joints");
        vertex.joints[i] = static_cast<std::uint8_t>(value[i]);
      }
    });
    return vertices;
  }

  std::vector<std::uint32_t> ReadIndices(int accessor, std::size_t vertexCount) const {
    // Without an accessor the vertices are taken in order, 0, 1, 2 and so on; with one the list
    // starts empty and iota does nothing.
    std::vector<std::uint32_t> indices(accessor < 0 ? vertexCount : 0);
    std::iota(indices.begin(), indices.end(), 0);
    if (accessor >= 0) {
      const std::vector<Vec4> read = ReadVectors(accessor);
      indices.reserve(read.size());
      for (const Vec4 index : read) {
        Require(index.x >= 0 && index.x < vertexCount, "a triangle names a vertex that is not there");
        indices.push_back(static_cast<std::uint32_t>(index.x));
      }
    }
    // glTF's fronts run counter-clockwise and Mesh's clockwise, so 0 1 2 becomes 0 2 1. The mirror
    // alone does not see to this, since the handedness changes with it.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    return indices;
  }

  std::vector<ModelSurface> ReadSurfaces(const tinygltf::Mesh& mesh) const {
    std::vector<ModelSurface> surfaces;
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      Require(primitive.mode == TINYGLTF_MODE_TRIANGLES, "a mesh is not made of triangles");
      std::vector<MeshVertex> vertices = ReadVertices(primitive);
      std::vector<std::uint32_t> indices = ReadIndices(primitive.indices, vertices.size());
      surfaces.push_back({std::make_shared<Mesh>(std::move(vertices), std::move(indices)),
                          primitive.material < 0 ? nullptr : Item(materials_, primitive.material)});
    }
    return surfaces;
  }

  Asset<const ModelSkin> ReadSkin(const tinygltf::Skin& source) const {
    Require(source.joints.size() <= ModelSkin::kMaxJoints, "a skin has more than 48 joints");
    for (const int joint : source.joints) Item(gltf_.nodes, joint);
    auto skin =
        std::make_shared<ModelSkin>(ModelSkin{source.joints, std::vector(source.joints.size(), Mat4(1))});
    if (source.inverseBindMatrices < 0) return skin;
    const std::vector<Vec4> columns = ReadVectors(source.inverseBindMatrices);
    for (std::size_t i = 0; i < 4 * source.joints.size(); ++i)
      skin->inverseBinds[i / 4][i % 4] = Item(columns, i) * kMirrorPoint * kMirrorPoint[i % 4];
    return skin;
  }

  ModelNode ReadNode(const tinygltf::Node& source) const {
    Require(source.matrix.empty(), "a node has a matrix in place of a translation, rotation and scale");
    // Without a rotation the node gets none: (0, 0, 0, 1), w last. Quat below takes w first.
    const Vec4 turn = ToVec4(source.rotation, {0, 0, 0, 1}) * kMirrorRotation;
    ModelNode node{.name = source.name,
                   .position = ToVec4(source.translation, Vec4(0)) * kMirrorPoint,
                   .rotation = Quat(turn.w, turn.x, turn.y, turn.z),
                   .scale = ToVec4(source.scale, Vec4(1))};
    if (source.mesh >= 0) node.surfaces = Item(meshes_, source.mesh);
    if (source.skin < 0) return node;
    node.skin = Item(skins_, source.skin);
    // JointBounds is as long as the highest weighted joint plus one, so this keeps
    // SkinnedMeshRenderer from reaching past the skin's matrices.
    for (const ModelSurface& surface : node.surfaces)
      Require(surface.mesh->JointBounds().size() <= node.skin->joints.size(),
              "a mesh names a joint that is not there");
    return node;
  }

  void LinkParents(std::vector<ModelNode>& nodes) const {
    for (int parent = 0; parent < std::ssize(nodes); ++parent) {
      for (const int child : gltf_.nodes[parent].children) {
        Require(Item(nodes, child).parent < 0, "a node has two parents");
        // Walks up from the new parent before linking. The links made so far hold no loop, so the
        // walk ends: with 0 already above 1, making 0 a child of 1 meets 0 and is refused.
        for (int above = parent; above >= 0; above = nodes[above].parent)
          Require(above != child, "a node is its own ancestor");
        nodes[child].parent = parent;
      }
    }
  }

  ClipChannel ReadChannel(const tinygltf::AnimationChannel& source,
                          const tinygltf::AnimationSampler& sampler) const {
    using enum ClipChannel::Property;
    Require(sampler.interpolation == "LINEAR", "a clip's keys are not linear");
    // The channel keeps its node's name, not its number. Item refuses a channel that has no target
    // node.
    ClipChannel channel{Item(gltf_.nodes, source.target_node).name};
    // Other paths fall through to Scale; ReadClip has skipped "weights" before.
    channel.property = source.target_path == "translation" ? Position
                       : source.target_path == "rotation"  ? Rotation
                                                           : Scale;
    for (const Vec4 time : ReadVectors(sampler.input)) channel.times.push_back(time.x);
    const Vec4 mirror = channel.property == Position   ? kMirrorPoint
                        : channel.property == Rotation ? kMirrorRotation
                                                       : Vec4(1);
    for (const Vec4 value : ReadVectors(sampler.output)) channel.values.push_back(value * mirror);
    Require(channel.times.size() == channel.values.size() && std::ranges::is_sorted(channel.times),
            "a clip's keys are out of order");
    return channel;
  }

  ModelClip ReadClip(const tinygltf::Animation& source) const {
    ModelClip clip{source.name};
    for (const auto& channel : source.channels) {
      if (channel.target_path == "weights") continue;
      clip.channels.push_back(ReadChannel(channel, Item(source.samplers, channel.sampler)));
      // There is a last time to read, since ReadVectors never returns an empty list. Channels
      // ending at 1.2 and 2 make a clip of length 2.
      clip.length = std::max(clip.length, clip.channels.back().times.back());
    }
    clip.loop = source.extras.Has("loop") && source.extras.Get("loop").Get<bool>();
    if (!source.extras.Has("events")) return clip;
    for (const tinygltf::Value& event : source.extras.Get("events").Get<tinygltf::Value::Array>()) {
      Require(event.Has("time") && event.Has("name"), "an event lacks its time or its name");
      clip.events.push_back(
          {float(event.Get("time").GetNumberAsDouble()), event.Get("name").Get<std::string>()});
    }
    // Stable, so events at the same time stay in the file's order.
    std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
    return clip;
  }

  tinygltf::Model gltf_;
  // Kept in the file's order, so that glTF's indices serve for these lists too.
  std::vector<Asset<Material>> materials_;
  std::vector<std::vector<ModelSurface>> meshes_;
  std::vector<Asset<const ModelSkin>> skins_;
};

}  // namespace

Asset<Model> Model::Load(const std::string& path) {
  const std::string bytes = ReadContentBytes(path);
  try {
    return std::make_shared<Model>(GltfReader(bytes).Read());
  } catch (const std::exception& error) {
    throw ContentError(path + ": " + error.what());
  }
}

const ModelClip* Model::FindClip(std::string_view name) const {
  // The first of several clips with the same name wins. The pointer leads into `clips` and lasts
  // only as long as that list is left alone.
  const auto found = std::ranges::find(clips, name, &ModelClip::name);
  return found == clips.end() ? nullptr : &*found;
}

}  // namespace edgewise

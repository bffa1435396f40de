/*
 * Draws meshes with programs picked by a bit mask of features. Begin fills the uniform block that
 * the programs share, so it comes before the Draw calls of its view. Draw derives the mask from
 * the material, the joints and the light on the renderer, builds the program if the mask is new,
 * then sets the uniforms, the material's state and the mesh's arrays. The mask reaches the shaders
 * as defines through Prelude, so the enum and its names must keep the same order.
 */
#include "engine/render/mesh_pipeline.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/render/gl_textures.h"
#include "engine/render/mesh_shaders.h"
#include "engine/render/model.h"
#include "engine/render/program_sources.h"
#include "engine/render/renderer.h"

namespace edgewise {
namespace {

// Bit positions in the mask, and places in kFeatureNames. The last three must follow the order of
// the lightmap samplers, since BindLightmap counts up from kLightmap.
enum Feature {
  kSkinned,
  kTextured,
  kLit,
  kGhost,
  kGlossy,
  kTwoSided,
  kProbe,
  kLightmap,
  kDirectional,
  kShadowMask
};
constexpr std::string_view kFeatureNames[] = {"SKINNED",     "TEXTURED",   "LIT",   "GHOST",
                                              "GLOSSY",      "TWO_SIDED",  "PROBE", "LIGHTMAP",
                                              "DIRECTIONAL", "SHADOW_MASK"};
/// In the order of their texture units.
constexpr const char* kSamplers[] = {"picture", "lightmap", "lightDirection", "shadowMask"};

/// The shaders' block of the same name.
struct SceneBlock {
  // Only matrices and four-part vectors, which std140 packs without gaps; the order must stay that
  // of the shader's block.
  Mat4 viewProjection;
  Vec4 eye, fogPlane, fogColor, toSun, sunlight, ambient, rimColor;
};

std::string Prelude(unsigned features) {
  std::string text = fmt::format("#define MAX_JOINTS {}\n", ModelSkin::kMaxJoints);
  // Every name is defined, as 0 or 1, for the shaders test values with #if. Mask 6 turns on
  // TEXTURED and LIT alone.
  for (std::size_t i = 0; i < std::size(kFeatureNames); ++i)
    text += fmt::format("#define {} {}\n", kFeatureNames[i], features >> i & 1);
  return text += mesh_shaders::kShared;
}

unsigned FeaturesOf(const Material& material, const Texture* picture) {
  const bool isLit = material.shader == Shader::Lit;
  return (picture != nullptr) << kTextured | isLit << kLit | (material.shader == Shader::Ghost) << kGhost |
         (isLit && material.gloss > 0) << kGlossy | (isLit && material.doubleSided) << kTwoSided;
}

/// A skinned surface without a picture takes the blank one, and so the program of those with one.
const Texture* PictureOf(const Material& material, bool isSkinned, const Texture& blank) {
  if (material.texture) return material.texture.get();
  return isSkinned ? &blank : nullptr;
}

const Lightmap* LightmapOf(const Renderer& renderer) {
  const std::vector<Lightmap>& lightmaps = Environment::Current().lightmaps;
  // A negative index turns into a huge one here and fails the size test.
  const auto index = static_cast<std::size_t>(renderer.lightmapIndex);
  return index < lightmaps.size() && lightmaps[index].color ? &lightmaps[index] : nullptr;
}

/// Returns the features that it takes.
unsigned BindLightmap(const Lightmap& lightmap) {
  unsigned features = 0, index = 0;
  for (const Texture* map : {lightmap.color.get(), lightmap.direction.get(), lightmap.shadowMask.get()}) {
    if (map) {
      glActiveTexture(GL_TEXTURE1 + index);
      glBindTexture(GL_TEXTURE_2D, gl::Upload(*map));
      // BindMaterial binds the picture to whichever unit is active, so unit 0 must be active
      // again.
      glActiveTexture(GL_TEXTURE0);
      features |= 1 << (kLightmap + index);
    }
    // The index advances past a map that is missing, so units and bits stay fixed: colour and
    // shadow mask without direction give bits 7 and 9.
    ++index;
  }
  return features;
}

void SetProbe(int location, const LightProbe& probe) {
  constexpr int kTerms = 9;
  Vec3 terms[kTerms];
  // The probe holds nine numbers for red, then green, then blue; term 2 gathers numbers 2, 11 and
  // 20.
  for (int i = 0; i < kTerms; ++i) terms[i] = {probe[i], probe[kTerms + i], probe[2 * kTerms + i]};
  glUniform3fv(location, kTerms, &terms[0].x);
}

/// Sends three rows of each matrix, which lets a whole skeleton fit the uniforms of any phone.
void SetPlaces(int location, std::span<const Mat4> matrices) {
  glm::mat3x4 rows[ModelSkin::kMaxJoints];
  // The row that is dropped is 0 0 0 1 in a matrix that only moves, turns and stretches.
  for (std::size_t i = 0; i < matrices.size(); ++i) rows[i] = glm::transpose(matrices[i]);
  glUniformMatrix3x4fv(location, matrices.size(), GL_FALSE, &rows[0][0].x);
  // A mirrored place reverses the winding on screen, and culling would then remove the outer
  // sides. The first matrix speaks for the whole skeleton.
  glFrontFace(glm::determinant(glm::mat3(matrices.front())) < 0 ? GL_CCW : GL_CW);
}

void BindMesh(const Mesh& mesh) {
  gl::MeshState& state = mesh.Gpu();
  if (state.array) return glBindVertexArray(state.array.Id());
  state.Create();
  state.Fill(mesh.Vertices().data(), std::span(mesh.Vertices()).size_bytes(), mesh.Indices().data(),
             std::span(mesh.Indices()).size_bytes(), GL_STATIC_DRAW);
  // The upload reads the vectors, so they may go only after it. Later draws return early with the
  // vertex array, which remembers the attributes.
  mesh.ReleaseTriangles();
  constexpr int kStride = sizeof(MeshVertex);
  gl::SetAttribute(0, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, position));
  gl::SetAttribute(1, 3, GL_FLOAT, false, kStride, offsetof(MeshVertex, normal));
  gl::SetAttribute(2, 2, GL_FLOAT, false, kStride, offsetof(MeshVertex, uv));
  gl::SetAttribute(3, 2, GL_FLOAT, false, kStride, offsetof(MeshVertex, lightmapUv));
  gl::SetAttribute(4, 4, GL_UNSIGNED_BYTE, true, kStride, offsetof(MeshVertex, color));
  gl::SetAttribute(5, 4, GL_UNSIGNED_BYTE, false, kStride, offsetof(MeshVertex, joints));
  gl::SetAttribute(6, 4, GL_FLOAT, false, kStride, offsetof(MeshVertex, weights));
}

Vec4 FogPlane(const View& view, const SkyLook& sky) {
  // With fog from 25 to 140, a point 82.5 ahead gives (82.5 - 25) / 115 = 0.5. The floor keeps an
  // empty range from dividing by zero.
  const float length = std::max(sky.fogEnd - sky.fogStart, 0.01f);
  return Vec4(view.forward, -glm::dot(view.forward, view.position) - sky.fogStart) / length;
}

}  // namespace

gl::ProgramSource programs::Mesh(unsigned features) {
  return {fmt::format("mesh/{}", features), Prelude(features), mesh_shaders::kVertex,
          mesh_shaders::kFragment};
}

MeshPipeline::Variant::Variant(unsigned features) : program(programs::Mesh(features)) {
  program.Use();
  for (std::size_t unit = 0; unit < std::size(kSamplers); ++unit)
    glUniform1i(program.Uniform(kSamplers[unit]), unit);
}

MeshPipeline::MeshPipeline() : blank_(Texture::FromPixels(Pixels(glm::ivec2(kBlankSize), kWhite))) {
  glSamplerParameteri(repeating_.Id(), GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void MeshPipeline::Begin(const View& view, const Lighting& lighting, bool hasFog) {
  // The eye's last number is 0 for an orthographic view, which makes the shader take one direction
  // for all points. A zero fog plane gives no fog anywhere.
  const SceneBlock block{view.viewProjection,
                         view.isOrthographic ? Vec4(-view.forward, 0) : Vec4(view.position, 1),
                         hasFog ? FogPlane(view, lighting.sky) : Vec4(0),
                         lighting.sky.horizon.ToVec4(),
                         Vec4(lighting.toSun, 0),
                         Vec4(lighting.sunlight, 0),
                         lighting.sky.ambient.ToVec4(),
                         lighting.sky.rim.ToVec4()};
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, sceneBlock_.Id());
  glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

void MeshPipeline::Draw(const Mesh& mesh, const Renderer& renderer, const Mat4& world,
                        std::span<const Mat4> joints) {
  const Material& material = renderer.SharedMaterial();
  if (material.texture && !gl::IsReady(*material.texture)) return;
  const std::span<const Mat4> places = joints.empty() ? std::span(&world, 1) : joints;
  const bool isLit = material.shader == Shader::Lit;
  const Lightmap* lightmap = isLit ? LightmapOf(renderer) : nullptr;
  // A lightmap rules out the probe. The fourth column of a matrix is its position.
  const LightProbe* probe = isLit && !lightmap ? Environment::Current().NearestProbe(places[0][3]) : nullptr;
  const Texture* picture = PictureOf(material, !joints.empty(), *blank_);
  const unsigned features = FeaturesOf(material, picture) | !joints.empty() << kSkinned |
                            (probe != nullptr) << kProbe | (lightmap ? BindLightmap(*lightmap) : 0);
  // The second `features` builds the variant, and only when the mask is not in the map yet.
  const Variant& variant = variants_.try_emplace(features, features).first->second;
  variant.program.Use();
  SetPlaces(variant.places, places);
  if (lightmap) gl::SetUniform(variant.lightmapTransform, renderer.lightmapScaleOffset);
  if (probe) SetProbe(variant.probe, *probe);
  BindMaterial(variant, material, picture);
  BindMesh(mesh);
  gl::DrawTriangles(0, mesh.IndexCount());
  // A sampler object overrides the settings of whatever texture is on its unit, so it must not
  // stay for the next draw.
  glBindSampler(0, 0);
}

void MeshPipeline::BindMaterial(const Variant& variant, const Material& material,
                                const Texture* picture) const {
  const bool isOpaque = !material.IsTransparent(), isGhost = material.shader == Shader::Ghost;
  gl::SetEnabled(GL_BLEND, !isOpaque);
  gl::SetEnabled(GL_CULL_FACE, !material.doubleSided);
  gl::SetEnabled(GL_DEPTH_TEST, material.depthTest);
  // A transparent surface leaves the depth alone, so it does not hide what is drawn behind it
  // later.
  glDepthMask(isOpaque);
  gl::SetUniform(variant.color, material.color.ToVec4());
  gl::SetUniform(variant.emission, material.emission.ToVec4());
  gl::SetUniform(variant.surface, Vec4(material.rim, material.gloss, material.inflate, 0));
  gl::SetUniform(variant.switches, Vec4(material.vertexColors && !isGhost, material.fog, isOpaque,
                                        material.blend != Blend::Additive));
  if (!picture) return;
  gl::SetUniform(variant.uvTransform, Vec4(material.tiling, material.offset));
  glBindTexture(GL_TEXTURE_2D, gl::Upload(*picture));
  glBindSampler(0, material.repeat ? repeating_.Id() : 0);
}

}  // namespace edgewise

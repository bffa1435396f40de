#pragma once

#include <map>
#include <span>

#include "engine/render/environment.h"
#include "engine/render/gl_objects.h"
#include "engine/render/lighting.h"
#include "engine/render/render_pass.h"

namespace edgewise {

/// Draws meshes. Each mix of features gets a shader of its own when it is first needed, since a
/// software rasteriser pays for every line whether its branch is taken or not. Skinned surfaces without a
/// picture take a white one, so that they share the program of those with one: a software rasteriser spends
/// a quarter of a second compiling a skinned vertex shader, and a textured one costs a skinned mesh's few
/// pixels next to nothing.
class MeshPipeline {
 public:
  MeshPipeline();

  void Begin(const View& view, const Lighting& lighting, bool hasFog);
  void Draw(const Mesh& mesh, const Renderer& renderer, const Mat4& world, std::span<const Mat4> joints);

 private:
  struct Variant {
    explicit Variant(unsigned features);

    gl::Program program;
    int places = program.Uniform("places"), color = program.Uniform("color");
    int emission = program.Uniform("emission"), surface = program.Uniform("surface");
    int switches = program.Uniform("switches"), uvTransform = program.Uniform("uvTransform");
    int lightmapTransform = program.Uniform("lightmapTransform"), probe = program.Uniform("probe");
  };

  void BindMaterial(const Variant& variant, const Material& material, const Texture* picture) const;

  /// Square and with levels of its own, like the pictures from content, so that sampling it takes the shader
  /// that the driver made for those.
  static constexpr int kBlankSize = 3;

  std::map<unsigned, Variant> variants_;
  Asset<Texture> blank_;
  gl::Object sceneBlock_{gl::Kind::Buffer};
  gl::Object repeating_{gl::Kind::Sampler};
};

}  // namespace edgewise

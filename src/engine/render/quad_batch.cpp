/*
 * Gathers triangles on the CPU and draws them in few calls. The public drawing methods end in Add,
 * which transforms the vertices at once and extends the last run or opens another. Flush uploads
 * everything together, draws the runs in order and empties the batch. Shading travels in each
 * vertex's style bytes, so a change of shading does not break a run.
 */
#include "engine/render/quad_batch.h"

#include <GLES3/gl3.h>

#include "engine/render/gl_textures.h"
#include "engine/render/program_sources.h"

namespace edgewise {
namespace {

constexpr std::uint16_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// The colour leaves here multiplied by its alpha, and an additive style sets the alpha to 0. Red
// at alpha 0.5 becomes (0.5, 0, 0, 0.5) when plain and (0.5, 0, 0, 0) when additive.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 style;
uniform mat4 viewProjection;
out vec2 vUv;
out vec4 vColor;
flat out vec3 vStyle;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vUv = uv;
  vColor = vec4(color.rgb, 1.0 - style.w) * color.a;
  vStyle = style.xyz;
})";

// For a distance field, coverage is 0.5 exactly at the edge and ramps over 1.2 times the change of
// alpha per pixel. With a slope of 0.1, it reaches 1 at 0.06 above the edge. The lower limit of
// 0.004 prevents a division by zero where the field is flat.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
flat in vec3 vStyle;
out vec4 result;

void main() {
  // The bias prefers the sharper of two levels.
  vec4 texel = texture(picture, vUv, -0.3);
  float slope = length(vec2(dFdx(texel.a), dFdy(texel.a)));
  float coverage = clamp((texel.a - vStyle.z) / max(1.2 * slope, 0.004) + 0.5, 0.0, 1.0);
  result = (vStyle.y > 0.5 ? vec4(coverage) : texel) * vColor;
  result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11))), vStyle.x);
})";

struct QuadPipeline {
  gl::Program program{programs::Interface()};
  int viewProjection = program.Uniform("viewProjection");
  gl::MeshState buffers;
};

gl::Region RegionOf(const Texture* texture) {
  if (texture && !gl::Atlas::Suits(*texture)) return {gl::Upload(*texture)};
  return gl::Atlas::Current().Place(texture);
}

std::array<QuadVertex, 4> Corners(Rect place, Rect uv, Color color) {
  return {{{{place.min, 0}, uv.min, color},
           {{place.max.x, place.min.y, 0}, {uv.max.x, uv.min.y}, color},
           {{place.max, 0}, uv.max, color},
           {{place.min.x, place.max.y, 0}, {uv.min.x, uv.max.y}, color}}};
}

void SetClip(const std::optional<Rect>& clip) {
  gl::SetEnabled(GL_SCISSOR_TEST, clip.has_value());
  if (!clip) return;
  const glm::ivec2 corner = glm::round(clip->min);
  const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip->max)) - corner, 0);
  glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace

gl::ProgramSource programs::Interface() {
  return {"interface", "", kVertexShader, kFragmentShader};
}

void QuadBatch::PushClip(Rect pixels) {
  if (!clips_.empty())
    pixels = {glm::max(pixels.min, clips_.back().min), glm::min(pixels.max, clips_.back().max)};
  clips_.push_back(pixels);
}

void QuadBatch::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

void QuadBatch::Quad(const Texture* texture, const std::array<QuadVertex, 4>& corners, QuadShading shading) {
  Triangles(texture, corners, kQuadIndices, shading);
}

void QuadBatch::Triangle(const Texture* texture, const std::array<QuadVertex, 3>& corners,
                         QuadShading shading) {
  Triangles(texture, corners, std::span(kQuadIndices, 3), shading);
}

void QuadBatch::Triangles(const Texture* texture, std::span<const QuadVertex> vertices,
                          std::span<const std::uint16_t> indices, QuadShading shading) {
  // A picture too unsuited for the atlas is left out of the batch until it is ready, rather than
  // drawn with something else.
  if (texture && !gl::Atlas::Suits(*texture) && !gl::IsReady(*texture)) return;
  Add(RegionOf(texture), vertices, indices,
      ToBytes({float(shading == QuadShading::Grey), 0, 0, float(shading == QuadShading::Additive)}));
}

void QuadBatch::Rectangle(const Texture* texture, Rect place, Color color, Rect uv, QuadShading shading) {
  Quad(texture, Corners(place, uv, color), shading);
}

void QuadBatch::DistanceField(const Texture& field, Rect place, Color color, float edge) {
  Add(gl::Atlas::Current().Place(&field), Corners(place, kWholeTexture, color), kQuadIndices,
      ToBytes({0, 1, edge, 0}));
}

void QuadBatch::Add(const gl::Region& region, std::span<const QuadVertex> vertices,
                    std::span<const std::uint16_t> indices, Bytes style) {
  // Skipped only if no vertex has any alpha, since a fade may start from a clear corner.
  if (std::ranges::all_of(vertices, [](const QuadVertex& vertex) { return vertex.color.a <= 0; })) return;
  std::optional<Rect> clip;
  if (!clips_.empty()) clip = clips_.back();
  // Only the last run is compared, as joining an earlier one would change the drawing order.
  if (runs_.empty() || runs_.back().texture != region.texture || runs_.back().clip != clip)
    runs_.push_back({region.texture, clip, 0});
  runs_.back().indexCount += static_cast<int>(indices.size());
  // Must come before the vertices are appended, because their current count is the offset: a
  // second quad's 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
  for (const std::uint16_t index : indices) indices_.push_back(vertices_.size() + index);
  for (const QuadVertex& vertex : vertices) {
    vertices_.push_back({transform_ * Vec4(vertex.position, 1), region.origin + vertex.uv * region.size,
                         ToBytes(vertex.color), style});
  }
}

void QuadBatch::Flush(const Mat4& viewProjection) {
  // Reset even when nothing was collected, so that no transform or clip carries over into the next
  // use.
  transform_ = Mat4(1);
  clips_.clear();
  if (IsEmpty()) return;
  auto& pipeline = Engine::Local<QuadPipeline>();
  if (!pipeline.buffers.array) {
    pipeline.buffers.Create();
    gl::SetAttribute(0, 3, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, uv));
    gl::SetAttribute(2, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, color));
    gl::SetAttribute(3, 4, GL_UNSIGNED_BYTE, true, sizeof(Vertex), offsetof(Vertex, style));
  }
  pipeline.buffers.Fill(vertices_.data(), std::span(vertices_).size_bytes(), indices_.data(),
                        std::span(indices_).size_bytes(), GL_STREAM_DRAW);
  pipeline.program.Use();
  gl::SetUniform(pipeline.viewProjection, viewProjection);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);

  // Runs lie back to back in the index buffer, so each starts where the one before it ended.
  int first = 0;
  for (const Run& run : runs_) {
    SetClip(run.clip);
    glBindTexture(GL_TEXTURE_2D, run.texture);
    gl::DrawTriangles(first, run.indexCount);
    first += run.indexCount;
  }
  glDisable(GL_SCISSOR_TEST);
  vertices_.clear();
  indices_.clear();
  runs_.clear();
}

}  // namespace edgewise

#include "engine/render/edge_smoothing.h"

#include <GLES3/gl3.h>

#include "engine/base/engine.h"

namespace edgewise {
namespace {

// One triangle that covers the screen, with no vertices to read.
constexpr std::string_view kVertexShader = R"(
out vec2 vUv;

void main() {
  vec2 corner = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
  vUv = corner;
  gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

// The four bilinear reads between the pixel and its diagonal neighbours each average a square of four, so
// together they see the whole 3x3 neighbourhood. Where its brightness hardly varies the pixel stays as it is.
// Elsewhere the brightness falls across the edge; two reads along the edge, as far out as the edge is flat,
// blend the pixel with its neighbours there. A step of a long, nearly level edge is so spread over a few pixels.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 vUv;
out vec4 result;

const float kLeastContrast = 0.06;
const float kSharpest = 0.12;
const float kLongestReach = 4.0;

float Brightness(vec3 colour) {
  return dot(colour, vec3(0.3, 0.59, 0.11));
}

void main() {
  vec3 middle = texture(picture, vUv).rgb;
  float upLeft = Brightness(texture(picture, vUv + vec2(-0.5, 0.5) * texel).rgb);
  float upRight = Brightness(texture(picture, vUv + vec2(0.5, 0.5) * texel).rgb);
  float downLeft = Brightness(texture(picture, vUv + vec2(-0.5, -0.5) * texel).rgb);
  float downRight = Brightness(texture(picture, vUv + vec2(0.5, -0.5) * texel).rgb);
  float centre = Brightness(middle);
  float darkest = min(centre, min(min(upLeft, upRight), min(downLeft, downRight)));
  float brightest = max(centre, max(max(upLeft, upRight), max(downLeft, downRight)));
  if (brightest - darkest < max(kLeastContrast, brightest * kSharpest)) {
    result = vec4(middle, 1.0);
    return;
  }
  vec2 across = vec2((upRight + downRight) - (upLeft + downLeft), (upLeft + upRight) - (downLeft + downRight));
  vec2 along = vec2(-across.y, across.x);
  float flatness = min(abs(along.x), abs(along.y)) + 0.25 * (brightest - darkest) + 1e-4;
  along = clamp(along / flatness, -kLongestReach, kLongestReach) * texel;
  vec3 near = 0.5 * (texture(picture, vUv - along * (1.0 / 6.0)).rgb + texture(picture, vUv + along * (1.0 / 6.0)).rgb);
  vec3 far = 0.5 * near + 0.25 * (texture(picture, vUv - along * 0.5).rgb + texture(picture, vUv + along * 0.5).rgb);
  // Reads that reach past the edge into another shape would smear it: then the nearer blend stands.
  float farBrightness = Brightness(far);
  result = vec4(farBrightness < darkest || farBrightness > brightest ? near : far, 1.0);
})";

struct SmoothingPipeline {
  gl::Program program{"", kVertexShader, kFragmentShader};
  int texel = program.Uniform("texel");
  gl::Object vertexArray{gl::Kind::VertexArray};
};

}  // namespace

void EdgeSmoothing::Begin(glm::ivec2 size) {
  if (size != size_ || !framebuffer_) Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

void EdgeSmoothing::End() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  auto& pipeline = Engine::Local<SmoothingPipeline>();
  pipeline.program.Use();
  gl::SetUniform(pipeline.texel, Vec4(1.f / Vec2(size_), 0, 0));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindTexture(GL_TEXTURE_2D, color_.Id());
  glBindVertexArray(pipeline.vertexArray.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++gl::Context::Current().drawCalls;
}

void EdgeSmoothing::Resize(glm::ivec2 size) {
  size_ = size;
  color_ = gl::Object(gl::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, color_.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  framebuffer_ = gl::Object(gl::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
  depth_ = gl::Object(gl::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
}

}  // namespace edgewise

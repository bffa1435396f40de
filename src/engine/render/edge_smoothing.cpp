#include "engine/render/edge_smoothing.h"

#include <GLES3/gl3.h>

#include "engine/base/engine.h"
#include "engine/render/draw_state.h"
#include "engine/render/program_sources.h"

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

// Where the brightness of a pixel and its four neighbours hardly varies, which is nearly everywhere, the
// pixel stays. Elsewhere it lies on an edge, which runs level or upright here, and has a brighter and a
// darker side. Reads along the edge find where it ends on both sides, by where the brightness between the two
// sides stops being the edge's. A stair step of a slanted edge is such a short edge: a pixel near its end
// lies under the ramp that the true edge would draw, and takes that much of its neighbour across the edge. A
// pixel that stands out from its whole neighbourhood, a thin line or a lone dot, is softened by how much it
// stands out.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
in vec2 vUv;
out vec4 result;

const float kLeastContrast = 0.04;
const float kRelativeContrast = 0.12;
const int kSearches = 8;
const float kStrongestSoftening = 0.75;

float Brightness(vec4 colour) {
  return dot(colour.rgb, vec3(0.3, 0.59, 0.11));
}

float Near(ivec2 at, ivec2 offset) {
  return Brightness(texelFetch(picture, at + offset, 0));
}

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  vec4 middle = texelFetch(picture, at, 0);
  float centre = Brightness(middle);
  float up = Near(at, ivec2(0, 1)), down = Near(at, ivec2(0, -1));
  float left = Near(at, ivec2(-1, 0)), right = Near(at, ivec2(1, 0));
  float darkest = min(centre, min(min(up, down), min(left, right)));
  float brightest = max(centre, max(max(up, down), max(left, right)));
  float contrast = brightest - darkest;
  if (contrast < max(kLeastContrast, brightest * kRelativeContrast)) {
    result = middle;
    return;
  }
  float upLeft = Near(at, ivec2(-1, 1)), upRight = Near(at, ivec2(1, 1));
  float downLeft = Near(at, ivec2(-1, -1)), downRight = Near(at, ivec2(1, -1));

  float neighbourhood = (2.0 * (up + down + left + right) + upLeft + upRight + downLeft + downRight) / 12.0;
  float standsOut = smoothstep(0.0, 1.0, clamp(abs(neighbourhood - centre) / contrast, 0.0, 1.0));
  float softening = standsOut * standsOut * kStrongestSoftening;

  // A level edge changes most from row to row.
  float rowChange = 2.0 * abs(up + down - 2.0 * centre) + abs(upLeft + downLeft - 2.0 * left) +
                    abs(upRight + downRight - 2.0 * right);
  float columnChange = 2.0 * abs(left + right - 2.0 * centre) + abs(upLeft + upRight - 2.0 * up) +
                       abs(downLeft + downRight - 2.0 * down);
  bool isLevel = rowChange >= columnChange;
  float before = isLevel ? down : left, after = isLevel ? up : right;
  float toOtherSide = isLevel ? texel.y : texel.x;
  float change = abs(after - centre), edgeBrightness = 0.5 * (centre + after);
  if (abs(before - centre) > change) {
    toOtherSide = -toOtherSide;
    change = abs(before - centre);
    edgeBrightness = 0.5 * (centre + before);
  }

  vec2 onEdge = vUv + (isLevel ? vec2(0.0, 0.5 * toOtherSide) : vec2(0.5 * toOtherSide, 0.0));
  vec2 along = isLevel ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
  float tolerance = 0.25 * change;
  vec2 forward = onEdge + along, backward = onEdge - along;
  float forwardChange = Brightness(texture(picture, forward)) - edgeBrightness;
  float backwardChange = Brightness(texture(picture, backward)) - edgeBrightness;
  bool isForwardEnd = abs(forwardChange) >= tolerance, isBackwardEnd = abs(backwardChange) >= tolerance;
  for (int i = 1; i < kSearches && !(isForwardEnd && isBackwardEnd); ++i) {
    float stride = i < 4 ? 1.0 : 2.0;
    if (!isForwardEnd) {
      forward += along * stride;
      forwardChange = Brightness(texture(picture, forward)) - edgeBrightness;
      isForwardEnd = abs(forwardChange) >= tolerance;
    }
    if (!isBackwardEnd) {
      backward -= along * stride;
      backwardChange = Brightness(texture(picture, backward)) - edgeBrightness;
      isBackwardEnd = abs(backwardChange) >= tolerance;
    }
  }
  float toForward = isLevel ? forward.x - vUv.x : forward.y - vUv.y;
  float toBackward = isLevel ? vUv.x - backward.x : vUv.y - backward.y;
  float nearer = min(toForward, toBackward);
  float endChange = toForward < toBackward ? forwardChange : backwardChange;
  // Under the ramp only where the edge turns, at its nearer end, away from the side that this pixel is on.
  bool isUnderRamp = (endChange < 0.0) != (centre < edgeBrightness);
  float shift = isUnderRamp ? 0.5 - nearer / (toForward + toBackward) : 0.0;
  shift = max(shift, softening);
  result = texture(picture, vUv + (isLevel ? vec2(0.0, shift * toOtherSide) : vec2(shift * toOtherSide, 0.0)));
})";

struct SmoothingPipeline {
  gl::Program program{programs::EdgeSmoothing()};
  int texel = program.Uniform("texel");
  gl::Object vertexArray{gl::Kind::VertexArray};
};

}  // namespace

gl::ProgramSource programs::EdgeSmoothing() {
  return {"edges", "", kVertexShader, kFragmentShader};
}

void EdgeSmoothing::Begin(glm::ivec2 size) {
  if (size != size_ || !framebuffer_) Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

void EdgeSmoothing::End() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  auto& pipeline = Engine::Local<SmoothingPipeline>();
  pipeline.program.Use();
  glUniform2f(pipeline.texel, 1.f / float(size_.x), 1.f / float(size_.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);
  glBindTexture(GL_TEXTURE_2D, color_.Id());
  glBindVertexArray(pipeline.vertexArray.Id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++gl::Context::Current().drawCalls;
  gl::NoteDraw();
}

void EdgeSmoothing::Resize(glm::ivec2 size) {
  size_ = size;
  color_ = gl::Object(gl::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, color_.Id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  gl::NoteTextureSize(color_.Id(), size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  framebuffer_ = gl::Object(gl::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.Id(), 0);
  depth_ = gl::Object(gl::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.Id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.Id());
}

}  // namespace edgewise

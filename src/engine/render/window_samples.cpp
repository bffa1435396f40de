#include "engine/render/window_samples.h"

#include <cstdint>

#include <GLES3/gl3.h>

namespace edgewise {
namespace {

constexpr int kSamples = 4;
/// Colour and depth, four bytes each, for every sample: 16 MiB at 540x960, 77 MiB at 1080x2340.
constexpr std::int64_t kMostSampleBytes = 32 << 20;
constexpr std::int64_t kBytesPerSample = 8;

/// A resolving copy needs the window's own colour format, which has alpha only when the window has.
GLenum WindowColorFormat() {
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

bool WindowSamples::Fit(glm::ivec2 size) {
  return std::int64_t{size.x} * size.y * kSamples * kBytesPerSample <= kMostSampleBytes;
}

void WindowSamples::Begin(glm::ivec2 size) {
  if (size != size_ || !framebuffer_) Resize(size);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
}

void WindowSamples::Resolve() {
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void WindowSamples::Resize(glm::ivec2 size) {
  size_ = size;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const GLenum colorFormat = WindowColorFormat();
  framebuffer_ = gl::Object(gl::Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Id());
  color_ = gl::AttachSamples(GL_COLOR_ATTACHMENT0, colorFormat, size, kSamples);
  depth_ = gl::AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, kSamples);
}

}  // namespace edgewise

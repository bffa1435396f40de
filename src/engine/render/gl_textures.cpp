#include "engine/render/gl_textures.h"

#include <cstring>

#include <GLES3/gl3.h>

#include "engine/base/time.h"

namespace edgewise::gl {
namespace {

constexpr int kTargetSamples = 4;
constexpr glm::ivec2 kPageSize{2048, 2048};
constexpr int kLargestSideInAtlas = 1024, kLargestAreaInAtlas = 208 * 208;
constexpr int kAtlasLevels = 4;
/// One texel of the smallest level: pictures are aligned to it and padded by it, so that none bleeds.
constexpr int kCell = 1 << (kAtlasLevels - 1);

constexpr double kIdleSeconds = 2;

/// The uploaded pictures that can be read again from their files.
struct Releasable : std::vector<Ref<TextureState>> {};

using Texel = glm::vec<4, std::uint8_t>;

struct Texels {
  glm::ivec2 size;
  std::vector<Texel> rows = std::vector<Texel>(size.x * size.y);

  Texel& At(int x, int y) { return rows[y * size.x + x]; }
};

/// Puts the picture `margin` from the corner of a field of `size`, and repeats its edges over the rest.
Texels ToTexels(const Pixels& pixels, glm::ivec2 size, int margin) {
  Texels texels{size};
  for (int y = 0; y < size.y; ++y) {
    const int row = std::clamp(pixels.size.y - 1 - (y - margin), 0, pixels.size.y - 1);
    for (int x = 0; x < size.x; ++x) {
      const std::uint8_t* p =
          &pixels.rgba[4 * (row * pixels.size.x + std::clamp(x - margin, 0, pixels.size.x - 1))];
      const auto scaled = [&](int channel) { return (p[channel] * p[3] + 127) / 255; };
      texels.At(x, y) = Texel(scaled(0), scaled(1), scaled(2), p[3]);
    }
  }
  return texels;
}

Texels Halved(Texels& texels) {
  Texels half{glm::max(texels.size / 2, 1)};
  const auto at = [&](int x, int y) {
    return glm::ivec4(texels.At(std::min(x, texels.size.x - 1), std::min(y, texels.size.y - 1)));
  };
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      half.At(x, y) =
          (at(2 * x, 2 * y) + at(2 * x + 1, 2 * y) + at(2 * x, 2 * y + 1) + at(2 * x + 1, 2 * y + 1) + 2) / 4;
    }
  }
  return half;
}

/// Into the bound texture. Averaging here is far quicker than a software driver's first mipmap.
void WriteLevels(Texels texels, glm::ivec2 corner, int levels) {
  for (int level = 0; level < levels; ++level) {
    if (level > 0) texels = Halved(texels);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, texels.size.x, texels.size.y,
                    GL_RGBA, GL_UNSIGNED_BYTE, texels.rows.data());
  }
}

Object MakeTexture(glm::ivec2 size, int levels) {
  Object texture(Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

Object MakeFramebuffer() {
  Object framebuffer(Kind::Framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  return framebuffer;
}

Object AttachSamples(GLenum attachment, GLenum format, glm::ivec2 size, int count = kTargetSamples) {
  Object samples(Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, samples.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, count, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, samples.Id());
  return samples;
}

void Resolve(unsigned from, unsigned to, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

glm::ivec2 PaddedSize(glm::ivec2 size) {
  return ((size + kCell - 1) / kCell + 2) * kCell;
}

}  // namespace

unsigned Upload(const Texture& texture) {
  TextureState& state = texture.Gpu();
  state.lastUse = Time::RealNow();
  if (state.texture) return state.texture.Id();
  if (texture.IsFromContent()) Engine::Local<Releasable>().emplace_back(state);
  const Pixels pixels = texture.ReadPixels();
  const int levels = texture.IsRenderTarget() ? 1 : 1 + std::ilogb(std::max(pixels.size.x, pixels.size.y));
  state.texture = MakeTexture(pixels.size, levels);
  WriteLevels(ToTexels(pixels, pixels.size, 0), {0, 0}, levels);
  return state.texture.Id();
}

void ReleaseIdleTextures() {
  std::erase_if(Engine::Local<Releasable>(), [](const Ref<TextureState>& state) {
    if (state && Time::RealNow() - state->lastUse > kIdleSeconds) state->texture = {};
    return !state || !state->texture;
  });
}

void BeginTarget(const Texture& target) {
  TextureState& state = target.Gpu();
  if (state.multisampled) return glBindFramebuffer(GL_FRAMEBUFFER, state.multisampled.Id());
  const unsigned texture = Upload(target);
  state.resolved = MakeFramebuffer();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  state.multisampled = MakeFramebuffer();
  state.colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, target.Size());
  state.depthSamples = AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, target.Size());
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void EndTarget(const Texture& target) {
  Resolve(target.Gpu().multisampled.Id(), target.Gpu().resolved.Id(), target.Size());
}

Pixels ReadFramebuffer(unsigned framebuffer, glm::ivec2 size) {
  Texels texels{size};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, texels.rows.data());
  for (Texel& texel : texels.rows) {
    if (texel.a == 0 || texel.a == 255) continue;
    texel = Texel(glm::min(glm::ivec3(texel) * 255 / int(texel.a), 255), texel.a);
  }
  Pixels pixels(size);
  for (int y = 0; y < size.y; ++y)
    std::memcpy(&pixels.rgba[4 * y * size.x], &texels.At(0, size.y - 1 - y), 4 * size.x);
  return pixels;
}

// Reading the window directly gives only one sample of each pixel on some drivers.
Pixels ReadWindow(glm::ivec2 size) {
  GLint alphaBits = 0;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  const Object copy = MakeFramebuffer();
  const Object colors = AttachSamples(GL_COLOR_ATTACHMENT0, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, size, 0);
  Resolve(0, copy.Id(), size);
  return ReadFramebuffer(copy.Id(), size);
}

bool Atlas::Suits(const Texture& texture) {
  const glm::ivec2 size = texture.Size();
  return texture.IsFromContent() && std::max(size.x, size.y) <= kLargestSideInAtlas &&
         size.x * size.y <= kLargestAreaInAtlas;
}

Region Atlas::Place(const Texture* texture) {
  if (pages_.empty()) AddPage();
  if (!texture) return white_;
  TextureState& state = texture->Gpu();
  if (!state.atlas) {
    state.region = Add(texture->ReadPixels());
    state.atlas = this;
  }
  return state.region;
}

Region Atlas::Add(const Pixels& pixels) {
  return Write(pixels, Reserve(PaddedSize(pixels.size)));
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
  const auto top = [&] { return shelves_.empty() ? 0 : shelves_.back().bottom + shelves_.back().height; };
  const bool hasRoomAbove = top() + size.y <= pageSize_.y;
  Shelf* best = nullptr;
  for (Shelf& shelf : shelves_) {
    const bool fits = shelf.height >= size.y && shelf.usedWidth + size.x <= pageSize_.x;
    const bool isWasteful = hasRoomAbove && shelf.height > size.y * 3 / 2;
    if (fits && !isWasteful && (!best || shelf.height < best->height)) best = &shelf;
  }
  if (!best) {
    if (!hasRoomAbove) AddPage();
    best = &shelves_.emplace_back(Shelf{top(), size.y, 0});
  }
  best->usedWidth += size.x;
  return {best->usedWidth - size.x, best->bottom};
}

void Atlas::AddPage() {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  pageSize_ = glm::min(kPageSize, limit);
  pages_.push_back(MakeTexture(pageSize_, kAtlasLevels));
  shelves_.clear();
  white_ = Add(Pixels(glm::ivec2(kCell), kWhite));
  white_.size = Vec2(0);
}

Region Atlas::Write(const Pixels& pixels, glm::ivec2 corner) {
  glBindTexture(GL_TEXTURE_2D, pages_.back().Id());
  WriteLevels(ToTexels(pixels, PaddedSize(pixels.size), kCell), corner, kAtlasLevels);
  return {pages_.back().Id(), Vec2(corner + kCell) / Vec2(pageSize_), Vec2(pixels.size) / Vec2(pageSize_)};
}

}  // namespace edgewise::gl

#include "engine/render/gl_textures.h"

#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <GLES3/gl3.h>

#include "engine/base/time.h"
#include "engine/render/draw_state.h"
#include "platform/memory.h"
#include "platform/thread_priority.h"

namespace edgewise::gl {

using Texel = glm::vec<4, std::uint8_t>;

/// A picture as the driver takes it.
struct Texels {
  glm::ivec2 size;
  std::vector<Texel> rows = std::vector<Texel>(size.x * size.y);

  Texel& At(int x, int y) { return rows[y * size.x + x]; }
  const Texel& At(int x, int y) const { return rows[y * size.x + x]; }
};

namespace {

constexpr int kTargetSamples = 4;
/// Not a power of two, like nearly every other picture: a software driver then needs one shader fewer.
constexpr glm::ivec2 kPageSize{2040, 2040};
constexpr int kLargestSideInAtlas = 1024, kLargestAreaInAtlas = 208 * 208;
constexpr int kAtlasLevels = 4;
/// One texel of the smallest level: pictures are aligned to it and padded by it, so that none bleeds.
constexpr int kCell = 1 << (kAtlasLevels - 1);

/// A picture not drawn for so long gives its memory back.
constexpr double kIdleSeconds = 2;
/// Content pictures outside the atlas, at full detail, hold no more than this while no frame needs more.
/// The duel's own take about 10 MiB; a screen's backdrop, 8 to 11 MiB.
constexpr std::size_t kPictureBudget = std::size_t(20) << 20;
/// At most this often does the allocator hand freed memory back to the system.
constexpr double kGiveBackSeconds = 2;

/// Content pictures are drawn for a screen of this size, at Texture::kPixelsPerUnit. One that is at most
/// half as wide or half as tall never samples their finest level, so it is not uploaded.
constexpr Vec2 kPictureScreen{1080, 1920};
constexpr int kMostSkippedLevels = 2;

/// The uploaded pictures that can be read again from their files.
struct Releasable : std::vector<Ref<TextureState>> {};
/// The render targets that hold buffers. One that nothing has shown for a while lets them go: it is drawn
/// anew, at once, when it is shown again.
struct HeldTargets : std::vector<Ref<TextureState>> {};

/// How many of the finest levels content pictures leave out on this screen.
struct Detail {
  int skippedLevels = 0;
};

/// The atlas of the present detail; a new one is made when the detail changes.
struct CurrentAtlas {
  std::unique_ptr<Atlas> atlas;
};

/// Premultiplied, with the bottom row first.
Texels ToTexels(const Pixels& pixels) {
  Texels texels{pixels.size};
  for (int y = 0; y < pixels.size.y; ++y) {
    const std::uint8_t* p = &pixels.rgba[4 * (pixels.size.y - 1 - y) * pixels.size.x];
    for (int x = 0; x < pixels.size.x; ++x, p += 4) {
      const auto scaled = [&](int channel) { return (p[channel] * p[3] + 127) / 255; };
      texels.At(x, y) = Texel(scaled(0), scaled(1), scaled(2), p[3]);
    }
  }
  return texels;
}

/// Puts the texels `margin` from the corner of a field of `size`, and repeats their edges over the rest.
Texels Padded(const Texels& texels, glm::ivec2 size, int margin) {
  Texels padded{size};
  for (int y = 0; y < size.y; ++y) {
    const int row = std::clamp(y - margin, 0, texels.size.y - 1);
    for (int x = 0; x < size.x; ++x)
      padded.At(x, y) = texels.At(std::clamp(x - margin, 0, texels.size.x - 1), row);
  }
  return padded;
}

/// Each texel of the result averages up to four; `size` is at most half of the texels' own, rounded up.
Texels Halved(const Texels& texels, glm::ivec2 size) {
  Texels half{size};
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

/// A picture at a detail that leaves out so many of its finest levels.
Texels Reduced(Texels texels, int skippedLevels) {
  for (int level = 0; level < skippedLevels; ++level) texels = Halved(texels, (texels.size + 1) / 2);
  return texels;
}

/// A picture at the detail of this screen.
Texels Reduced(Texels texels) {
  return Reduced(std::move(texels), Engine::Local<Detail>().skippedLevels);
}

/// Each half the size of the one before. Averaging here is far quicker than a software driver's first mipmap.
std::vector<Texels> Levels(Texels texels, int levels) {
  std::vector<Texels> all{std::move(texels)};
  while (std::ssize(all) < levels) all.push_back(Halved(all.back(), glm::max(all.back().size / 2, 1)));
  return all;
}

/// Into the bound texture.
void WriteLevels(std::span<const Texels> levels, glm::ivec2 corner) {
  for (int level = 0; level < std::ssize(levels); ++level) {
    const Texels& texels = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, texels.size.x, texels.size.y,
                    GL_RGBA, GL_UNSIGNED_BYTE, texels.rows.data());
  }
}

void WriteLevels(Texels texels, glm::ivec2 corner, int levels) {
  WriteLevels(Levels(std::move(texels), levels), corner);
}

int LevelCount(glm::ivec2 size) {
  return 1 + std::ilogb(std::max(size.x, size.y));
}

/// When the allocator last gave freed memory back to the system. The driver's blocks of each frame leave
/// freed memory scattered, so it does so every now and then; after pictures were released at a scene change
/// or a change of detail, at once.
struct GivingBack {
  bool isDue = false;
  double last = -kGiveBackSeconds;
};

/// The last frame drawn before the latest scene came in, until the pictures of the one before have gone.
struct SceneChange {
  std::int64_t lastDrawn = TextureState::kNever;
  std::optional<std::int64_t> lastBefore;
};

void NoteUse(TextureState& state) {
  state.lastUse = Time::RealNow();
  state.usedInFrame = Time::Frame();
}

/// How many frames, in a row, are waiting for pictures.
struct Patience {
  int awaiting = 0;
};

Object MakeTexture(glm::ivec2 size, int levels) {
  Object texture(Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture.Id());
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  NoteTextureSize(texture.Id(), size.x, size.y);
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

void CopySamples(unsigned from, unsigned to, glm::ivec2 size) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

glm::ivec2 PaddedSize(glm::ivec2 size) {
  return ((size + kCell - 1) / kCell + 2) * kCell;
}

}  // namespace

/// The file is read on the main thread, which owns the content; all the rest is done on another.
/// The thread owns all that it touches, so a picture that is given up on, or the end of the run, need not
/// wait.
struct Decoding {
  int skippedLevels;
  std::future<std::vector<Texels>> levels;

  Decoding(const Texture& texture, int skipped) : skippedLevels(skipped) {
    std::packaged_task<std::vector<Texels>()> task(
        [bytes = texture.ReadBytes(), name = texture.Name(), skipped]() mutable {
          // While it is decoded, a picture is held twice over. A screen that starts several at once would
          // hold them all together, just when its own buffers and programs are made. The image library
          // decodes one at a time anyway, so this costs little more than the making of the levels.
          static std::mutex oneAtATime;
          platform::LowerThisThreadsPriority();
          const std::lock_guard lock(oneAtATime);
          Texels texels = ToTexels(DecodeImage(std::exchange(bytes, {}), name));
          texels = Reduced(std::move(texels), skipped);
          const int count = LevelCount(texels.size);
          return Levels(std::move(texels), count);
        });
    levels = task.get_future();
    std::thread(std::move(task)).detach();
  }
  bool IsDone() const { return levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

AwaitPictures::AwaitPictures() {
  ++Engine::Local<Patience>().awaiting;
}

AwaitPictures::~AwaitPictures() {
  --Engine::Local<Patience>().awaiting;
}

void StartDecoding(const Texture& texture) {
  TextureState& state = texture.Gpu();
  if (!texture.IsFromContent() || state.texture || state.decoding) return;
  const int skipped = Engine::Local<Detail>().skippedLevels;
  state.decoding = std::make_shared<Decoding>(texture, skipped);
  const glm::ivec2 size = glm::max(texture.Size() >> skipped, 1);
  state.bytes = std::size_t(size.x) * size.y * sizeof(Texel) * 4 / 3;
  NoteUse(state);
  Engine::Local<Releasable>().emplace_back(state);
}

bool IsReady(const Texture& texture) {
  TextureState& state = texture.Gpu();
  if (state.texture || !texture.IsFromContent() || Engine::Local<Patience>().awaiting > 0) return true;
  StartDecoding(texture);
  if (state.decoding->IsDone()) return true;
  NoteUse(state);  // so that it is not taken for idle meanwhile
  return false;
}

unsigned Upload(const Texture& texture) {
  TextureState& state = texture.Gpu();
  NoteUse(state);
  if (texture.IsRenderTarget()) state.shownInFrame = Time::Frame();
  if (state.texture) return state.texture.Id();
  if (!texture.IsFromContent()) {
    Texels texels = ToTexels(texture.ReadPixels());
    const int levels = texture.IsRenderTarget() ? 1 : LevelCount(texels.size);
    state.texture = MakeTexture(texels.size, levels);
    WriteLevels(std::move(texels), {0, 0}, levels);
    return state.texture.Id();
  }
  StartDecoding(texture);
  const std::shared_ptr<Decoding> decoding = std::exchange(state.decoding, nullptr);
  std::vector<Texels> levels = decoding->levels.get();
  // The screen's detail changed while it was on its way.
  if (decoding->skippedLevels != Engine::Local<Detail>().skippedLevels) {
    Texels texels = Reduced(ToTexels(texture.ReadPixels()));
    const int count = LevelCount(texels.size);
    levels = Levels(std::move(texels), count);
  }
  state.texture = MakeTexture(levels.front().size, std::ssize(levels));
  WriteLevels(levels, {0, 0});
  return state.texture.Id();
}

void FitDetailTo(glm::ivec2 screen) {
  const float share = std::min(screen.x / kPictureScreen.x, screen.y / kPictureScreen.y);
  int skipped = 0;
  while (skipped < kMostSkippedLevels && share <= 0.5f / float(1 << skipped)) ++skipped;
  int& current = Engine::Local<Detail>().skippedLevels;
  if (skipped == current) return;
  current = skipped;
  for (const Ref<TextureState>& state : Engine::Local<Releasable>()) {
    if (state) state->texture = {};
    if (state) state->decoding = nullptr;
  }
  Engine::Local<Releasable>().clear();
  Engine::Local<CurrentAtlas>().atlas.reset();
  Engine::Local<GivingBack>().isDue = true;
}

void NoteSceneChange() {
  SceneChange& change = Engine::Local<SceneChange>();
  change.lastBefore = change.lastDrawn;
}

namespace {

void Release(TextureState& state) {
  state.texture = {};
  state.decoding = nullptr;
}

void ReleaseIdleTargets() {
  std::erase_if(Engine::Local<HeldTargets>(), [](const Ref<TextureState>& state) {
    if (state && Time::RealNow() - state->lastUse <= kIdleSeconds) return false;
    if (state) {
      for (Object* buffer : {&state->texture, &state->resolved, &state->multisampled, &state->colorSamples,
                             &state->depthSamples})
        *buffer = {};
      state->isUnresolved = false;
    }
    return true;
  });
}

/// Once more pictures are held than the budget allows, those that this frame did not draw go, those drawn
/// longest ago first, until the rest fit. Those on their way count twice: until the driver has its copy,
/// the decoded levels are held beside it.
void KeepWithinBudget(std::vector<Ref<TextureState>>& pictures) {
  const std::size_t budget = kPictureBudget >> 2 * Engine::Local<Detail>().skippedLevels;
  std::size_t held = 0;
  std::vector<TextureState*> unseen;
  for (const Ref<TextureState>& state : pictures) {
    if (!state || !(state->texture || state->decoding)) continue;
    held += state->decoding ? 2 * state->bytes : state->bytes;
    if (state->texture && state->usedInFrame < Time::Frame()) unseen.push_back(state.Get());
  }
  if (held <= budget) return;
  std::ranges::sort(unseen, {}, &TextureState::lastUse);
  for (TextureState* state : unseen) {
    if (held <= budget) break;
    held -= state->bytes;
    Release(*state);
  }
  Engine::Local<GivingBack>().isDue = true;
}

}  // namespace

void ReleaseIdleTextures() {
  // The driver lets go of a deleted texture's storage once the frame that last drew it is done: a frame
  // later, when the allocator gives it back. What the scene before held goes at once, since a scene change is
  // rare and the new scene's pictures are on their way.
  GivingBack& givingBack = Engine::Local<GivingBack>();
  if (givingBack.isDue || Time::RealNow() - givingBack.last >= kGiveBackSeconds) {
    platform::GiveBackFreedMemory();
    givingBack = {.last = Time::RealNow()};
  }
  SceneChange& change = Engine::Local<SceneChange>();
  std::optional<std::int64_t> lastBefore;
  if (change.lastBefore && *change.lastBefore < Time::Frame())
    lastBefore = std::exchange(change.lastBefore, std::nullopt);
  change.lastDrawn = Time::Frame();
  if (lastBefore) givingBack.isDue = true;
  ReleaseIdleTargets();
  std::vector<Ref<TextureState>>& pictures = Engine::Local<Releasable>();
  for (const Ref<TextureState>& state : pictures) {
    const bool isOfSceneBefore = state && lastBefore && state->usedInFrame <= *lastBefore;
    if (state && (isOfSceneBefore || Time::RealNow() - state->lastUse > kIdleSeconds)) Release(*state);
  }
  KeepWithinBudget(pictures);
  std::erase_if(pictures, [](const Ref<TextureState>& state) {
    return !state || (!state->texture && !state->decoding);
  });
}

void BeginTarget(const Texture& target) {
  TextureState& state = target.Gpu();
  if (state.multisampled) return glBindFramebuffer(GL_FRAMEBUFFER, state.multisampled.Id());
  NoteUse(state);
  Engine::Local<HeldTargets>().emplace_back(state);
  if (!state.texture) state.texture = MakeTexture(target.Size(), 1);
  state.resolved = MakeFramebuffer();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, state.texture.Id(), 0);
  state.multisampled = MakeFramebuffer();
  state.colorSamples = AttachSamples(GL_COLOR_ATTACHMENT0, GL_RGBA8, target.Size(), kTargetSamples);
  state.depthSamples =
      AttachSamples(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, target.Size(), kTargetSamples);
  glDepthMask(GL_TRUE);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void EndTarget(const Texture& target) {
  target.Gpu().isUnresolved = true;
}

void Resolve(const Texture& target) {
  TextureState& state = target.Gpu();
  if (!std::exchange(state.isUnresolved, false)) return;
  CopySamples(state.multisampled.Id(), state.resolved.Id(), target.Size());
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
  CopySamples(0, copy.Id(), size);
  return ReadFramebuffer(copy.Id(), size);
}

Atlas& Atlas::Current() {
  std::unique_ptr<Atlas>& atlas = Engine::Local<CurrentAtlas>().atlas;
  if (!atlas) atlas = std::make_unique<Atlas>();
  return *atlas;
}

bool Atlas::Holds(const Texture& texture) {
  return bool(texture.Gpu().atlas);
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
    state.region = Add(Reduced(ToTexels(texture->ReadPixels())));
    state.atlas = this;
    ++Context::Current().atlasPlacements;
  }
  return state.region;
}

Region Atlas::Add(const Texels& texels) {
  const glm::ivec2 padded = PaddedSize(texels.size);
  std::optional<glm::ivec2> corner = skyline_.Fit(padded);
  if (!corner) {
    AddPage();
    corner = skyline_.Fit(padded);
    if (!corner) throw std::length_error("a picture is larger than a page of the atlas");
  }
  glBindTexture(GL_TEXTURE_2D, pages_.back().Id());
  WriteLevels(Padded(texels, padded, kCell), *corner, kAtlasLevels);
  return {pages_.back().Id(), Vec2(*corner + kCell) / Vec2(pageSize_), Vec2(texels.size) / Vec2(pageSize_)};
}

void Atlas::AddPage() {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  // Pictures lose three quarters of their area with each skipped level, and the letters' fields lose as much.
  const int height = kPageSize.y >> Engine::Local<Detail>().skippedLevels & ~(kCell - 1);
  pageSize_ = glm::min(glm::ivec2(kPageSize.x, height), limit);
  pages_.push_back(MakeTexture(pageSize_, kAtlasLevels));
  skyline_ = Skyline(pageSize_);
  white_ = Add(ToTexels(Pixels(glm::ivec2(kCell), kWhite)));
  white_.size = Vec2(0);
}

Skyline::Skyline(glm::ivec2 size) : size_(size), segments_{{0, 0, size.x}} {}

std::optional<glm::ivec2> Skyline::Fit(glm::ivec2 size) {
  std::optional<glm::ivec2> best;
  std::size_t bestSegment = 0;
  for (std::size_t i = 0; i < segments_.size() && segments_[i].x + size.x <= size_.x; ++i) {
    int bottom = 0;
    for (std::size_t j = i; j < segments_.size() && segments_[j].x < segments_[i].x + size.x; ++j)
      bottom = std::max(bottom, segments_[j].top);
    if (bottom + size.y > size_.y) continue;
    if (!best || bottom < best->y) {
      best = glm::ivec2(segments_[i].x, bottom);
      bestSegment = i;
    }
  }
  if (best) Raise(bestSegment, {best->x, best->y + size.y, size.x});
  return best;
}

void Skyline::Raise(std::size_t first, Segment raised) {
  const int end = raised.x + raised.width;
  auto covered = segments_.begin() + static_cast<std::ptrdiff_t>(first);
  while (covered != segments_.end() && covered->x + covered->width <= end) covered = segments_.erase(covered);
  if (covered != segments_.end() && covered->x < end) {
    covered->width -= end - covered->x;
    covered->x = end;
  }
  segments_.insert(covered, raised);
}

}  // namespace edgewise::gl

/*
 * Draws each frame in a fixed order: the interface is collected, the targets drawn last time are
 * resolved, the cameras are sorted, and then the targets' cameras draw before the window's. The
 * collected interface goes over the window's picture, and the debug overlay over that; both pass
 * through the same batch, so it is flushed between them. Frame numbers decide which targets draw,
 * and lastDrawnFrame_ moves on only at the end, so that until then it names the frame before.
 */
#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/edge_smoothing.h"
#include "engine/render/gl_textures.h"
#include "engine/render/render_pass.h"
#include "engine/render/shader_warm_up.h"
#include "engine/render/window_samples.h"
#include "engine/scene/scene.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

void SetViewport(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
}

// The colour is premultiplied, as the blending set in DrawFrame expects: red 1 at alpha 0.5 is
// cleared to 0.5.
void Clear(CameraClear mode, Color background) {
  if (mode == CameraClear::Nothing) return;
  // glClear leaves the depth buffer alone while depth writing is off, so it is switched on first.
  glDepthMask(GL_TRUE);
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
               background.a);
  glClear(mode == CameraClear::Depth ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

// A camera that clears only depth, or nothing, keeps the pixels drawn before it.
bool Covers(const Camera& camera) {
  return camera.clear == CameraClear::Sky || camera.clear == CameraClear::Color;
}

// Since false sorts before true, a camera with a target at order 5 comes before a window camera at
// order -1.
bool DrawsBefore(const Camera* a, const Camera* b) {
  return std::pair(!a->targetTexture, a->order) < std::pair(!b->targetTexture, b->order);
}

// Maps x from 0 to size.x onto -1 to 1, and y likewise: at a width of 800, x = 400 lands at 0. The
// zero third column drops z.
Mat4 PixelProjection(Vec2 size) {
  return {Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

}  // namespace

Vec2 ScreenSize() {
  // At least one pixel each way, as PixelProjection divides by it.
  return glm::max(Engine::Current().Platform().window->Size(), 1);
}

Graphics::Graphics() : pass_(std::make_unique<RenderPass>()) {
  Engine::Current().onDraw.Add(this, &Graphics::DrawFrame);
  Scene::Current().onSceneLoaded.Add(this, &gl::NoteSceneChange);
}

// Defined here, where the types that the unique_ptrs hold are complete.
Graphics::~Graphics() = default;

Pixels Graphics::Screenshot() {
  // Has to outlive the drawing below, or pictures still being decoded would be missing.
  const gl::AwaitPictures everything;
  Engine::Current().Draw();
  FinishWindow();
  return gl::ReadWindow(ScreenSize());
}

void Graphics::Finish() {
  glFinish();
}

void Graphics::DrawFrame() {
  gl::Context& context = gl::Context::Current();
  context.drawCalls = context.triangles = context.atlasPlacements = 0;
  stats_ = {};
  gl::FitDetailTo(glm::ivec2(ScreenSize()));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);

  // The interface says what it covers and which targets it shows before any camera draws.
  isWindowCovered_ = false;
  DrawOverlay(onDrawInterface);
  ResolveTargets();
  orderedCameras_.clear();
  cameras_.ForEach([&](const Camera& camera) {
    // upper_bound puts a camera after those of equal order, so equals keep the order of the
    // roster.
    orderedCameras_.insert(std::ranges::upper_bound(orderedCameras_, &camera, DrawsBefore), &camera);
  });
  // Valid because the sorting has put every camera with a target in front.
  const auto firstOfWindow = std::ranges::partition_point(
      orderedCameras_, [](const Camera* camera) { return camera->targetTexture != nullptr; });
  if (!orderedCameras_.empty()) gl::AwaitShaderWarmUp();
  DrawTargets({orderedCameras_.begin(), firstOfWindow});
  DrawWindow({firstOfWindow, orderedCameras_.end()});
  FlushOverlay();
  DrawOverlay(onDrawDebug);
  FlushOverlay();
  gl::ReleaseIdleTextures();
  lastDrawnFrame_ = Time::Frame();
  stats_.drawCalls = context.drawCalls;
  stats_.triangles = context.triangles;
  stats_.atlasPlacements = context.atlasPlacements;
}

void Graphics::ResolveTargets() {
  // The list's own references keep these textures alive from the frame that drew them until here.
  for (const Asset<Texture>& target : unresolved_) gl::Resolve(*target);
  unresolved_.clear();
}

void Graphics::DrawTargets(std::span<const Camera* const> cameras) {
  // Decided once for each texture, before any of its cameras draws, so that they all draw or none.
  const std::int64_t frame = Time::Frame();
  targetsInTurn_.clear();
  for (const Camera* camera : cameras) {
    const Texture* target = camera->targetTexture.get();
    auto turn = std::ranges::find(targetsInTurn_, target, &TargetInTurn::texture);
    if (turn == targetsInTurn_.end()) {
      // The position in the list shifts the turn: in frame 10 the target at index 2 is due, as 10
      // + 2 divides by 4, and in frame 11 the one at index 1.
      const bool isTurn = (frame + std::ssize(targetsInTurn_)) % kFramesPerTargetDraw == 0;
      // Stale if a frame went by undrawn, or if the target missed its turn: in frame 9, when it
      // was last drawn in frame 4 or earlier.
      const bool isStale =
          lastDrawnFrame_ < frame - 1 || target->Gpu().drawnInFrame < frame - kFramesPerTargetDraw;
      turn = targetsInTurn_.insert(turn, {target, IsShown(*target) && (isTurn || isStale), isStale});
    }
    if (turn->isDue) DrawTarget(*camera);
  }
  // A picture that has not followed for a while is shown at once; the others when the next frame begins.
  for (const TargetInTurn& turn : targetsInTurn_) {
    if (turn.isDue && turn.isStale) gl::Resolve(*turn.texture);
  }
}

/// Shown by the interface of this frame, by a camera of the frame before, or not yet drawn at all.
bool Graphics::IsShown(const Texture& target) const {
  const gl::TextureState& state = target.Gpu();
  // Here lastDrawnFrame_ is still the frame before, so being shown in that one or in this one
  // counts.
  return state.shownInFrame >= lastDrawnFrame_ || state.drawnInFrame == gl::TextureState::kNever;
}

void Graphics::DrawTarget(const Camera& camera) {
  gl::TextureState& state = camera.targetTexture->Gpu();
  gl::BeginTarget(*camera.targetTexture);
  SetViewport(camera.PixelSize());
  DrawCamera(camera);
  gl::EndTarget(*camera.targetTexture);
  // Several cameras may draw into one target, which is listed once.
  if (std::ranges::find(unresolved_, camera.targetTexture.get(), &Asset<Texture>::get) == unresolved_.end())
    unresolved_.push_back(camera.targetTexture);
  state.drawnInFrame = Time::Frame();
}

void Graphics::DrawWindow(std::span<const Camera* const> cameras) {
  const glm::ivec2 size(ScreenSize());
  const bool isSmooth = BindWindow(size, !isWindowCovered_ && !cameras.empty());
  SetViewport(size);
  // The interface is still flushed onto this black afterwards.
  if (isWindowCovered_) return Clear(CameraClear::Color, kBlack);
  // Whatever comes before a camera that paints the whole window would never be seen.
  for (std::size_t i = cameras.size(); i-- > 0;) {
    if (!Covers(*cameras[i])) continue;
    // With clears of Color, Depth, Sky and Depth, only the last two cameras remain.
    cameras = cameras.subspan(i);
    break;
  }
  // Edge smoothing is the fallback for a window without samples of either kind, and is made on
  // first need.
  if (isSmooth || cameras.empty()) return DrawCameras(cameras);
  if (!smoothing_) smoothing_ = std::make_unique<EdgeSmoothing>();
  smoothing_->Begin(size);
  DrawCameras(cameras);
  smoothing_->End();
}

bool Graphics::BindWindow(glm::ivec2 size, bool drawsCameras) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLES, &samples);
  // The driver's own samples make ours needless, and where ours do not fit they are given up; the
  // result then tells whether the driver has any.
  if (samples > 0 || !WindowSamples::Fit(size)) {
    samples_.reset();
    return samples > 0;
  }
  // Made when a camera first draws, so that neither the launch frame nor the loading screen waits for them.
  if (drawsCameras && !samples_) samples_ = std::make_unique<WindowSamples>();
  // Once made, they are also used in frames without cameras, so FinishWindow has to resolve them
  // before the window is shown or read.
  if (samples_) samples_->Begin(size);
  return samples_ != nullptr;
}

void Graphics::FinishWindow() {
  if (samples_) samples_->Resolve();
}

void Graphics::Present() {
  FinishWindow();
  Engine::Current().Platform().window->Present();
}

void Graphics::DrawCameras(std::span<const Camera* const> cameras) {
  // DrawWindow has cut the list, so if the first camera does not cover the window, none does, and
  // old pixels must be cleared here.
  if (cameras.empty() || !Covers(*cameras.front())) Clear(CameraClear::Color, background.WithAlpha(1));
  for (const Camera* camera : cameras) DrawCamera(*camera);
}

void Graphics::DrawCamera(const Camera& camera) {
  ++stats_.cameras;
  // A target keeps the background's alpha and may be see-through; the window is always opaque.
  Clear(camera.clear, camera.targetTexture ? camera.background : camera.background.WithAlpha(1));
  pass_->Run(camera, renderers_);
}

void Graphics::DrawOverlay(Signal<QuadBatch&>& signal) {
  Guarded([&] { signal(overlay_); });
}

void Graphics::FlushOverlay() {
  // Overlays must not be hidden by depths that the cameras left behind.
  glDisable(GL_DEPTH_TEST);
  overlay_.Flush(PixelProjection(ScreenSize()));
}

}  // namespace edgewise

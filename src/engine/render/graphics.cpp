#include "engine/render/graphics.h"

#include <GLES3/gl3.h>

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/render/gl_textures.h"
#include "engine/render/render_pass.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

void SetViewport(glm::ivec2 size) {
  glViewport(0, 0, size.x, size.y);
}

void Clear(CameraClear mode, Color background) {
  if (mode == CameraClear::Nothing) return;
  glDepthMask(GL_TRUE);
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
               background.a);
  glClear(mode == CameraClear::Depth ? GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
}

bool Covers(const Camera& camera) {
  return camera.clear == CameraClear::Sky || camera.clear == CameraClear::Color;
}

bool DrawsBefore(const Camera* a, const Camera* b) {
  return std::pair(!a->targetTexture, a->order) < std::pair(!b->targetTexture, b->order);
}

Mat4 PixelProjection(Vec2 size) {
  return {Vec4(2 / size.x, 0, 0, 0), Vec4(0, 2 / size.y, 0, 0), Vec4(0), Vec4(-1, -1, 0, 1)};
}

}  // namespace

Vec2 ScreenSize() {
  return glm::max(Engine::Current().Platform().window->Size(), 1);
}

Graphics::Graphics() : pass_(std::make_unique<RenderPass>()) {
  Engine::Current().onDraw.Add(this, &Graphics::DrawFrame);
}

Graphics::~Graphics() = default;

Pixels Graphics::Screenshot() {
  Engine::Current().Draw();
  return gl::ReadWindow(ScreenSize());
}

void Graphics::Finish() {
  glFinish();
}

void Graphics::DrawFrame() {
  gl::Context& context = gl::Context::Current();
  context.drawCalls = context.triangles = 0;
  gl::FitDetailTo(glm::ivec2(ScreenSize()));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);

  orderedCameras_.clear();
  cameras_.ForEach([&](const Camera& camera) {
    orderedCameras_.insert(std::ranges::upper_bound(orderedCameras_, &camera, DrawsBefore), &camera);
  });
  const auto firstOfWindow = std::ranges::partition_point(
      orderedCameras_, [](const Camera* camera) { return camera->targetTexture != nullptr; });
  DrawTargets({orderedCameras_.begin(), firstOfWindow});
  DrawWindow({firstOfWindow, orderedCameras_.end()});
  DrawOverlays();
  gl::ReleaseIdleTextures();
  stats_ = {context.drawCalls, context.triangles};
}

void Graphics::DrawTargets(std::span<const Camera* const> cameras) {
  // Decided once for each texture, before any of its cameras draws, so that they all draw or none.
  const std::int64_t frame = Time::Frame();
  targetsInTurn_.clear();
  for (const Camera* camera : cameras) {
    const Texture* target = camera->targetTexture.get();
    auto turn = std::ranges::find(targetsInTurn_, target, &TargetInTurn::texture);
    if (turn == targetsInTurn_.end()) {
      const bool isTurn = (frame + std::ssize(targetsInTurn_)) % kFramesPerTargetDraw == 0;
      turn = targetsInTurn_.insert(turn, {target, isTurn || target->Gpu().drawnInFrame < frame - 1});
    }
    if (turn->isDue) DrawTarget(*camera);
  }
}

void Graphics::DrawTarget(const Camera& camera) {
  camera.targetTexture->Gpu().drawnInFrame = Time::Frame();
  gl::BeginTarget(*camera.targetTexture);
  SetViewport(camera.PixelSize());
  DrawCamera(camera);
  gl::EndTarget(*camera.targetTexture);
}

void Graphics::DrawWindow(std::span<const Camera* const> cameras) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  SetViewport(ScreenSize());
  // Whatever comes before a camera that paints the whole window would never be seen.
  for (std::size_t i = cameras.size(); i-- > 0;) {
    if (!Covers(*cameras[i])) continue;
    cameras = cameras.subspan(i);
    break;
  }
  if (cameras.empty() || !Covers(*cameras.front())) Clear(CameraClear::Color, kBlack);
  for (const Camera* camera : cameras) DrawCamera(*camera);
}

void Graphics::DrawCamera(const Camera& camera) {
  Clear(camera.clear, camera.targetTexture ? camera.background : camera.background.WithAlpha(1));
  pass_->Run(camera, renderers_);
}

void Graphics::DrawOverlays() {
  for (const auto* signal : {&onDrawInterface, &onDrawDebug}) {
    Guarded([&] { (*signal)(overlay_); });
    glDisable(GL_DEPTH_TEST);
    overlay_.Flush(PixelProjection(ScreenSize()));
  }
}

}  // namespace edgewise

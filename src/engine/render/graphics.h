#pragma once

#include <memory>

#include "engine/base/engine.h"
#include "engine/base/roster.h"
#include "engine/render/quad_batch.h"

namespace edgewise {

class Camera;
class RenderPass;
class Renderer;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
};

/// The window's size in pixels.
Vec2 ScreenSize();

/// Draws a frame when the engine asks for one: the cameras with a render target, those of the window
/// by their order, the interface, the debug overlay. It does no work in a frame that is not drawn.
class Graphics : public Tracked {
 public:
  Graphics();
  ~Graphics() override;
  static Graphics& Current() { return Engine::Local<Graphics>(); }

  /// Both draw in pixels from the window's bottom left; z is ignored.
  Signal<QuadBatch&> onDrawInterface;
  Signal<QuadBatch&> onDrawDebug;

  /// Of the frame drawn last.
  const FrameStats& Stats() const { return stats_; }
  /// Draws the frame and returns the window's picture, opaque.
  Pixels Screenshot();
  /// Waits until the driver has really drawn everything, for those who time a frame.
  void Finish();

 private:
  friend class Camera;
  friend class Renderer;

  /// What cameras draw into a texture changes little from one frame to the next. While frames are drawn one
  /// after another, each such texture is drawn every other frame, in turns; otherwise every time.
  static constexpr int kFramesPerTargetDraw = 2;

  void DrawFrame();
  void DrawTargets(std::span<const Camera* const> cameras);
  void DrawTarget(const Camera& camera);
  void DrawWindow(std::span<const Camera* const> cameras);
  void DrawCamera(const Camera& camera);
  void DrawOverlays();

  Roster<Camera> cameras_;
  Roster<Renderer> renderers_;
  std::vector<const Camera*> orderedCameras_;
  struct TargetInTurn {
    const Texture* texture;
    bool isDue;
  };
  std::vector<TargetInTurn> targetsInTurn_;
  std::unique_ptr<RenderPass> pass_;
  QuadBatch overlay_;
  FrameStats stats_;
};

}  // namespace edgewise

#pragma once

#include <limits>
#include <memory>

#include "engine/base/engine.h"
#include "engine/base/roster.h"
#include "engine/render/quad_batch.h"

namespace edgewise {

class Camera;
class EdgeSmoothing;
class WindowSamples;
class RenderPass;
class Renderer;

struct FrameStats {
  int drawCalls = 0;
  int triangles = 0;
  /// Each drawing of a camera, into the window or into a render target.
  int cameras = 0;
  /// Pictures and letters packed into the interface's atlas.
  int atlasPlacements = 0;
};

/// The window's size in pixels.
Vec2 ScreenSize();

/// Draws a frame when the engine asks for one: the cameras with a render target, those of the window
/// by their order, the interface, the debug overlay. It does no work in a frame that is not drawn, and draws
/// no camera whose picture nobody would see: the window's while the interface covers it, a render target's
/// while nothing shows that target.
class Graphics : public Tracked {
 public:
  Graphics();
  ~Graphics() override;
  static Graphics& Current() { return Engine::Local<Graphics>(); }

  /// Both draw in pixels from the window's bottom left; z is ignored. The interface is collected before
  /// any camera draws, and drawn after them.
  Signal<QuadBatch&> onDrawInterface;
  Signal<QuadBatch&> onDrawDebug;
  /// For the interface, while it is collected: it paints every pixel of the window opaquely in this frame,
  /// so the window's cameras are not drawn.
  void CoverWindow() { isWindowCovered_ = true; }
  /// What the window shows where no camera paints, as from the first frame on, before anything is loaded.
  Color background = kBlack;

  /// Of the frame drawn last.
  const FrameStats& Stats() const { return stats_; }
  /// Draws the frame and returns the window's picture, opaque.
  Pixels Screenshot();
  /// Shows the frame drawn last in the window. Where the renderer keeps the window's samples itself, they are
  /// resolved into it first, as a driver resolves a multisampled window only when it is shown or read.
  void Present();
  /// Waits until the driver has really drawn everything, for those who time a frame.
  void Finish();

 private:
  friend class Camera;
  friend class Renderer;

  /// What cameras draw into a texture changes little from one frame to the next. While frames are drawn one
  /// after another, each such texture is drawn every fourth frame, in turns, and shown from the next drawn
  /// frame on, when the driver has long finished it; after a pause in drawing, at once.
  static constexpr int kFramesPerTargetDraw = 4;

  void DrawFrame();
  void ResolveTargets();
  void DrawTargets(std::span<const Camera* const> cameras);
  bool IsShown(const Texture& target) const;
  void DrawTarget(const Camera& camera);
  void DrawWindow(std::span<const Camera* const> cameras);
  /// Binds what the window's cameras and interface draw into; true when that smooths edges by itself.
  bool BindWindow(glm::ivec2 size, bool drawsCameras);
  void FinishWindow();
  void DrawCameras(std::span<const Camera* const> cameras);
  void DrawCamera(const Camera& camera);
  void DrawOverlay(Signal<QuadBatch&>& signal);
  void FlushOverlay();

  Roster<Camera> cameras_;
  Roster<Renderer> renderers_;
  std::vector<const Camera*> orderedCameras_;
  struct TargetInTurn {
    const Texture* texture;
    bool isDue, isStale;
  };
  std::vector<TargetInTurn> targetsInTurn_;
  /// Drawn in the last frame, and shown once they are resolved in the next.
  std::vector<Asset<Texture>> unresolved_;
  std::int64_t lastDrawnFrame_ = std::numeric_limits<std::int64_t>::min() / 2;
  bool isWindowCovered_ = false;
  std::unique_ptr<RenderPass> pass_;
  std::unique_ptr<WindowSamples> samples_;
  std::unique_ptr<EdgeSmoothing> smoothing_;
  QuadBatch overlay_;
  FrameStats stats_;
};

}  // namespace edgewise

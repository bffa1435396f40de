#pragma once

#include "engine/render/gl_objects.h"

namespace edgewise {

/// Four samples a pixel for a window that has none of its own, as a software rasteriser's window has: such a
/// driver takes far longer to open a multisampled window than to make these buffers when the first camera
/// draws. The window's cameras and interface draw into them, and one copy resolves them into the window when
/// the frame is shown or read.
class WindowSamples {
 public:
  /// Whether the samples of a window so large stay within the memory that they may take.
  static bool Fit(glm::ivec2 size);

  /// Binds the buffers to draw into. Their colour and depth are left as they were.
  void Begin(glm::ivec2 size);
  /// Copies them, resolved, into the window's framebuffer, which it leaves bound.
  void Resolve();

 private:
  void Resize(glm::ivec2 size);

  glm::ivec2 size_{0};
  gl::Object framebuffer_, color_, depth_;
};

}  // namespace edgewise

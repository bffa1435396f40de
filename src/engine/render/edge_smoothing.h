#pragma once

#include "engine/render/gl_objects.h"

namespace edgewise {

/// Smooth edges for a window without multisampling, as a software rasteriser gives it: a multisampled
/// window costs such a driver a fifth of its frame and four times the window's memory. The window's cameras
/// draw into a picture of the window's size instead, and one pass copies it to the window, blending each
/// pixel on a sharp edge with its neighbours along that edge, so that stair steps become ramps.
class EdgeSmoothing {
 public:
  /// Binds the picture to draw into. Its colour and depth are left as they were.
  void Begin(glm::ivec2 size);
  /// Draws the picture, smoothed, into the window's framebuffer, which it binds.
  void End();

 private:
  void Resize(glm::ivec2 size);

  glm::ivec2 size_{0};
  gl::Object framebuffer_, color_, depth_;
};

}  // namespace edgewise

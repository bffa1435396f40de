#pragma once

#include <vector>

#include "engine/render/gl_objects.h"
#include "engine/render/texture.h"

/// On the driver's side, pictures are premultiplied and their rows start at the bottom.
namespace edgewise::gl {

/// Where a picture lies in a texture of the driver.
struct Region {
  unsigned texture = 0;
  Vec2 origin{0}, size{1};
};

struct TextureState : Tracked {
  Object texture;
  double lastUse = 0;
  /// A render target is drawn into `multisampled`, and then resolved into the texture.
  Object resolved, multisampled, colorSamples, depthSamples;
  /// The atlas that `region` lies in, if any.
  Owner atlas;
  Region region;
};

/// The picture as a texture of its own, uploaded on first use.
unsigned Upload(const Texture& texture);
/// Gives back the memory of content pictures that have not been drawn for a while. They return when needed.
void ReleaseIdleTextures();
/// Binds a render target's framebuffer.
void BeginTarget(const Texture& target);
/// Makes what was drawn the target's picture.
void EndTarget(const Texture& target);
/// Of a framebuffer that is not multisampled.
Pixels ReadFramebuffer(unsigned framebuffer, glm::ivec2 size);
Pixels ReadWindow(glm::ivec2 size);

/// Packs pictures that never change onto shelves of a few large pages, as they are first drawn.
class Atlas : public Tracked {
 public:
  static bool Suits(const Texture& texture);
  /// Null is plain white.
  Region Place(const Texture* texture);

 private:
  struct Shelf {
    int bottom, height, usedWidth;
  };

  Region Add(const Pixels& pixels);
  glm::ivec2 Reserve(glm::ivec2 size);
  void AddPage();
  Region Write(const Pixels& pixels, glm::ivec2 corner);

  glm::ivec2 pageSize_{0};
  std::vector<Object> pages_;
  std::vector<Shelf> shelves_;  ///< Of the last page.
  Region white_;
};

}  // namespace edgewise::gl

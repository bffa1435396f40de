#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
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

struct Decoding;

struct TextureState : Tracked {
  Object texture;
  /// A content picture on its way, decoded and its levels made away from the main thread.
  std::shared_ptr<Decoding> decoding;
  /// When, and in which frame, it was last drawn or waited for.
  double lastUse = 0;
  std::int64_t usedInFrame = 0;
  /// What a content picture's levels take in the driver, once it is on its way.
  std::size_t bytes = 0;
  /// The frame in which a camera last drew into this render target, and the last in which something showed
  /// it.
  static constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::min() / 2;
  std::int64_t drawnInFrame = kNever, shownInFrame = kNever;
  /// A render target is drawn into `multisampled`, and then resolved into the texture.
  Object resolved, multisampled, colorSamples, depthSamples;
  /// What was drawn into `multisampled` is not yet in the texture.
  bool isUnresolved = false;
  /// The atlas that `region` lies in, if any.
  Owner atlas;
  Region region;
};

/// The picture as a texture of its own, uploaded on first use, when it waits for its decoding if need be. A
/// render target counts as shown in this frame.
unsigned Upload(const Texture& texture);
/// Whether Upload would not wait. If a content picture is not yet on its way, it starts decoding, and making
/// its levels, away from the main thread, so that the frames until it is ready go without it rather than
/// wait. True while pictures are awaited.
bool IsReady(const Texture& texture);
/// While one of these lives, every picture that a frame needs is waited for: a screenshot shows them all.
class AwaitPictures {
 public:
  AwaitPictures();
  ~AwaitPictures();
  AwaitPictures(const AwaitPictures&) = delete;
};
/// Gives back the memory of content pictures that have not been drawn for a while, or not since the scene
/// changed, or not in this frame while they hold more than their budget; and the buffers of render targets
/// that nothing has shown for a while. They return when needed.
void ReleaseIdleTextures();
/// A new scene has come in: the pictures that its first frame does not draw belonged to the one before, and
/// go back after that frame rather than once idle, before the new scene's own pictures are decoded.
void NoteSceneChange();
/// Before a frame: a screen much smaller than the one that content pictures are drawn for gets them, and the
/// atlas, without their finest level, which it would never sample. When that changes, all of them are
/// uploaded again.
void FitDetailTo(glm::ivec2 screen);
/// Binds a render target's framebuffer.
void BeginTarget(const Texture& target);
/// What was drawn becomes the target's picture when it is resolved. Until then, what was drawn before stays,
/// so that whoever shows it need not wait for the driver to finish the new one.
void EndTarget(const Texture& target);
/// Makes what was drawn last the target's picture, if it is not yet.
void Resolve(const Texture& target);
/// Of a framebuffer that is not multisampled.
Pixels ReadFramebuffer(unsigned framebuffer, glm::ivec2 size);
Pixels ReadWindow(glm::ivec2 size);

struct Texels;

/// Finds room for rectangles in a page, lowest first, by keeping the outline of what is filled.
class Skyline {
 public:
  explicit Skyline(glm::ivec2 size = {0, 0});
  /// The corner of a new rectangle of `size`, if there is room for it.
  std::optional<glm::ivec2> Fit(glm::ivec2 size);

 private:
  struct Segment {
    int x, top, width;
  };

  void Raise(std::size_t first, Segment raised);

  glm::ivec2 size_;
  std::vector<Segment> segments_;  ///< From left to right, covering the whole width.
};

/// Packs pictures that never change into a few large pages, as they are first drawn: content pictures and
/// the letters' distance fields. All of them follow the screen's detail.
class Atlas : public Tracked {
 public:
  /// The one of this run, at the present detail.
  static Atlas& Current();
  static bool Suits(const Texture& texture);
  /// Whether it lies in the atlas of the present detail.
  static bool Holds(const Texture& texture);
  /// Null is plain white.
  Region Place(const Texture* texture);

 private:
  Region Add(const Texels& texels);
  void AddPage();

  glm::ivec2 pageSize_{0};
  std::vector<Object> pages_;
  Skyline skyline_;  ///< Of the last page.
  Region white_;
};

}  // namespace edgewise::gl

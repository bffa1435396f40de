#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace edgewise::platform {

/// Whether the current context draws on the processor, as llvmpipe and its kin do.
bool IsSoftwareRasteriser();

/// An SDL window with an OpenGL ES 3.0 context, multisampled where the driver offers it, except on a software
/// rasteriser. The renderer then keeps samples of its own, or smooths edges itself.
class GlSurface {
 public:
  enum class Kind { OnScreen, Offscreen };

  /// Throws a one-sentence std::runtime_error when there is no display or no OpenGL ES 3.
  GlSurface(Kind kind, std::string title, glm::ivec2 size);
  /// With that many samples, whatever the driver and the size. Its context is made, on the thread that calls
  /// it, by the first MakeCurrent, so that threads can make theirs at the same time.
  GlSurface(Kind kind, std::string title, glm::ivec2 size, int samples);

  SDL_Window* Handle() const { return window_.get(); }
  void MakeCurrent();
  /// Leaves the context current on no thread, so that another thread can make it current.
  void Release();
  /// The context and everything made in it stay.
  void Resize(glm::ivec2 size);

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    ~Video();
  };
  using WindowPointer = std::unique_ptr<SDL_Window, void (*)(SDL_Window*)>;

  /// Makes the window and its context anew; false when the driver offers no such context.
  bool Open(glm::ivec2 size, int samples, std::uint32_t extraFlags);
  WindowPointer MakeWindow(glm::ivec2 size, std::uint32_t extraFlags) const;

  Kind kind_;
  std::string title_;
  int samples_ = 0;
  Video video_;
  WindowPointer window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace edgewise::platform

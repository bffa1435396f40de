#include "platform/gl_surface.h"

#include <cstdint>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#ifdef __SANITIZE_ADDRESS__
#include <string>
#include <vector>

#include <dlfcn.h>
#include <link.h>
#endif

namespace edgewise::platform {
namespace {

constexpr int kWindowSamples = 4;
constexpr unsigned kRendererName = 0x1F01;  // GL_RENDERER

}  // namespace

bool IsSoftwareRasteriser() {
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kRendererName)) : nullptr;
  const std::string_view renderer = name ? name : "";
  for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader", "Software Rasterizer"}) {
    if (renderer.find(software) != std::string_view::npos) return true;
  }
  return false;
}

namespace {

/// A software rasteriser allocates and frees megabytes each frame. Left to itself, the allocator hands
/// them back to the kernel every time, which nearly doubles the cost of a frame. Its large blocks are
/// textures, and those should go back. Each thread that decodes a picture would otherwise get a pool of its
/// own, which keeps what it freed; two pools are enough for the main thread and the decoders.
void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
  mallopt(M_MMAP_THRESHOLD, kMegabyte);
  mallopt(M_ARENA_MAX, 2);
}

#ifdef __SANITIZE_ADDRESS__
/// SDL unloads the graphics driver, and the libraries that it brought in, with the last window. Their
/// start-up memory is then still allocated but no longer held by anything, and the leak check at exit
/// reports it with stacks that end in code no longer mapped, which no suppression can name. Kept loaded,
/// that memory stays held by the driver, so the check reports no more and no less than our own leaks.
void KeepDriverLoaded() {
  std::vector<std::string> drivers;
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* found) {
        if (*info->dlpi_name) static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
        return 0;
      },
      &drivers);
  for (const std::string& driver : drivers) dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}
#else
void KeepDriverLoaded() {}
#endif

/// Without a display, SDL falls back on drivers that show nothing.
bool IsInvisibleFallback() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

GlSurface::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody reads SDL's events here, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
  if (isStarted && (kind == Kind::Offscreen || !IsInvisibleFallback())) return;
  if (isStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("There is no display to open a window on.");
}

GlSurface::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlSurface::GlSurface(Kind kind, std::string title, glm::ivec2 size)
    : kind_(kind),
      title_(std::move(title)),
      video_(kind),
      window_(nullptr, SDL_DestroyWindow),
      context_(nullptr, SDL_GL_DeleteContext) {
  KeepFreedMemory();
  // A rasteriser on the processor pays for every sample of a multisampled window, where a phone's tiled GPU
  // resolves them on chip for almost nothing; llvmpipe also takes about 90 ms longer to open such a window
  // than one without samples. Its window has none: the renderer keeps samples of its own where they fit.
  // Which driver it is shows only once a context is open: the first window has no samples, and stays hidden
  // until it is known to be the one that stays.
  const bool isOpen = Open(size, 0, SDL_WINDOW_HIDDEN);
  if (isOpen && IsSoftwareRasteriser()) {
    SDL_ShowWindow(window_.get());
    return;
  }
  if (isOpen && (Open(size, kWindowSamples, 0) || Open(size, 0, 0))) return;
  throw std::runtime_error(
      fmt::format("The game needs OpenGL ES 3, which this machine does not offer ({}).", SDL_GetError()));
}

bool GlSurface::Open(glm::ivec2 size, int samples, std::uint32_t extraFlags) {
  samples_ = samples;
  context_.reset();
  window_ = MakeWindow(size, extraFlags);
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  KeepDriverLoaded();
  return bool(context_);
}

GlSurface::GlSurface(Kind kind, std::string title, glm::ivec2 size, int samples)
    : kind_(kind),
      title_(std::move(title)),
      samples_(samples),
      video_(kind),
      window_(MakeWindow(size, 0)),
      context_(nullptr, SDL_GL_DeleteContext) {
  if (!window_) throw std::runtime_error(fmt::format("Cannot open a window ({}).", SDL_GetError()));
}

void GlSurface::MakeCurrent() {
  if (!context_) {
    context_.reset(SDL_GL_CreateContext(window_.get()));
    KeepDriverLoaded();
  }
  if (!context_) throw std::runtime_error(fmt::format("The window has no context ({}).", SDL_GetError()));
  if (SDL_GL_MakeCurrent(window_.get(), context_.get()) != 0) {
    throw std::runtime_error(fmt::format("The window can no longer be drawn on ({}).", SDL_GetError()));
  }
}

void GlSurface::Release() {
  SDL_GL_MakeCurrent(window_.get(), nullptr);
}

void GlSurface::Resize(glm::ivec2 size) {
  if (kind_ == Kind::OnScreen) return SDL_SetWindowSize(window_.get(), size.x, size.y);
  // An offscreen drawable keeps the size that it was made with.
  WindowPointer resized = MakeWindow(size, 0);
  if (!resized) throw std::runtime_error(fmt::format("Cannot resize the window ({}).", SDL_GetError()));
  window_.swap(resized);
  MakeCurrent();
}

GlSurface::WindowPointer GlSurface::MakeWindow(glm::ivec2 size, std::uint32_t extraFlags) const {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  // Without samples, the renderer's cameras draw into buffers with a depth buffer of their own. Those have
  // the colour format of the render targets, so that the driver compiles one variant of each program for
  // both, and they resolve only into a window of the same format. Everything drawn leaves the window opaque.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, samples_ > 0 ? 0 : 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, samples_ > 0 ? 24 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples_ > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples_);
  const Uint32 flags =
      kind_ == Kind::OnScreen ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | extraFlags : 0;
  return {SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                           SDL_WINDOW_OPENGL | flags),
          SDL_DestroyWindow};
}

}  // namespace edgewise::platform

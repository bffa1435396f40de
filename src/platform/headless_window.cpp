/*
 * Keeps a queue of pushed events and a size, and makes its offscreen surface in the first
 * BeginDrawing.
 */
#include "platform/headless_window.h"

#include "platform/gl_surface.h"

namespace edgewise::platform {

HeadlessWindow::HeadlessWindow(glm::ivec2 size) : size_(size) {}
// Defined here because the header only declares GlSurface, which unique_ptr must see whole to
// delete.
HeadlessWindow::~HeadlessWindow() = default;

std::optional<WindowEvent> HeadlessWindow::PollEvent() {
  if (events_.empty()) return std::nullopt;
  WindowEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

void HeadlessWindow::SetOrientation(Orientation orientation) {
  const glm::ivec2 size = Oriented(size_, orientation);
  // Resized before the size is stored, so that a throw leaves the old one.
  if (surface_ && size != size_) surface_->Resize(size);
  size_ = size;
}

void HeadlessWindow::BeginDrawing() {
  if (!surface_) surface_ = std::make_unique<GlSurface>(GlSurface::Kind::Offscreen, "", size_);
  surface_->MakeCurrent();
}

}  // namespace edgewise::platform

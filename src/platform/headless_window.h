#pragma once

#include <deque>
#include <memory>

#include "platform/window.h"

namespace edgewise::platform {

class GlSurface;

/// A window that nobody sees. Its events are pushed in, and it touches no driver until it is drawn on.
class HeadlessWindow final : public Window {
 public:
  explicit HeadlessWindow(glm::ivec2 size);
  ~HeadlessWindow() override;

  void Push(WindowEvent event) { events_.push_back(std::move(event)); }
  bool KeepsAwake() const { return keepAwake_; }

  std::optional<WindowEvent> PollEvent() override;
  glm::ivec2 Size() const override { return size_; }
  float Dpi() const override { return 160; }
  void SetOrientation(Orientation orientation) override;
  void SetKeepAwake(bool keepAwake) override { keepAwake_ = keepAwake; }
  void BeginDrawing() override;
  /// Leaves the picture in the framebuffer, where it can be read.
  void Present() override {}

 private:
  glm::ivec2 size_;
  bool keepAwake_ = false;
  std::deque<WindowEvent> events_;
  std::unique_ptr<GlSurface> surface_;
};

}  // namespace edgewise::platform

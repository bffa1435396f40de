#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include <glm/vec2.hpp>

namespace edgewise::platform {

/// A finger or the mouse's left button. Positions are drawable pixels from the top left.
struct PointerEvent {
  enum class Kind { Press, Move, Release };
  Kind kind = Kind::Move;
  glm::vec2 position{};
  int finger = 0;  ///< 0 for the mouse and for the first finger down.
};

/// Keys go by name: "Escape", "Space", "Return", "Backspace", "Left", "A", "1".
/// The mouse's right button is the key "RightMouse".
struct KeyEvent {
  std::string name;
  bool isDown = true;
};

/// Typed text, in UTF-8.
struct TextEvent {
  std::string text;
};

enum class AppEvent { Paused, Resumed, FocusLost, FocusGained, Quit };

using WindowEvent = std::variant<PointerEvent, KeyEvent, TextEvent, AppEvent>;

enum class Orientation { Portrait, Landscape };

/// The size, turned on its side if that is what the orientation takes.
inline glm::ivec2 Oriented(glm::ivec2 size, Orientation orientation) {
  const bool fits = (size.x > size.y) == (orientation == Orientation::Landscape);
  return fits ? size : glm::ivec2(size.y, size.x);
}

/// The surface that the game draws on, and the source of its input and life-cycle events.
class Window {
 public:
  virtual ~Window() = default;

  virtual std::optional<WindowEvent> PollEvent() = 0;

  /// The drawable size in pixels.
  virtual glm::ivec2 Size() const = 0;
  virtual float Dpi() const = 0;
  virtual void SetOrientation(Orientation orientation) = 0;
  virtual void SetKeepAwake(bool keepAwake) = 0;
  /// Rows of RGBA bytes from the top. Ignored where windows have no icon.
  virtual void SetIcon(glm::ivec2 /*size*/, std::span<const std::uint8_t> /*pixels*/) {}

  /// Makes an OpenGL ES 3.0 context current, creating it on first use. Its default framebuffer has
  /// the window's size, a depth buffer and, where the driver offers it, multisampling. Throws a
  /// one-sentence std::runtime_error when the machine cannot provide one.
  virtual void BeginDrawing() = 0;
  /// Shows what was drawn.
  virtual void Present() = 0;
};

}  // namespace edgewise::platform

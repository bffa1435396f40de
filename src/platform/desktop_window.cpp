/*
 * Wraps an on-screen GL surface in a window and turns SDL's event queue into the game's own
 * events. PollEvent feeds each SDL event to an overload of Translate chosen by the event's type,
 * and that may also change what is kept between events: the pause state and the table of fingers.
 * SDL gives places in points or in fractions of the window, and both leave here as pixels of the
 * drawable area. Sizes for the window itself stay in points.
 */
#include "platform/desktop_window.h"

#include <algorithm>
#include <array>
#include <utility>

#include <SDL.h>

#include "platform/gl_surface.h"

namespace edgewise::platform {
namespace {

constexpr float kUsualDpi = 96;
constexpr int kSmallestSide = 200;
constexpr int kTitleBarRoom = 48;
constexpr int kMaxFingers = 10;
/// Waiting for a slower display would hold the game below 60 frames a second.
constexpr int kSlowestSyncedRate = 59;

class DesktopWindow final : public Window {
 public:
  DesktopWindow(const std::string& title, glm::ivec2 size)
      : surface_(GlSurface::Kind::OnScreen, title, size) {
    // Touches come as finger events. Without this SDL would repeat them as mouse events, and one
    // tap would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(surface_.Handle(), kSmallestSide, kSmallestSide);
    // The room is that of the display the window is on, so the window must exist before it can be
    // fitted.
    if (FittedToScreen(size) != size) Place(FittedToScreen(size));
    SyncToDisplay();
  }

  // SDL events that mean nothing to the game are used up inside the loop, so an empty result means
  // that the queue is empty, not that one event was skipped.
  std::optional<WindowEvent> PollEvent() override {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      if (auto translated = Translate(event)) return translated;
    }
    return std::nullopt;
  }

  glm::ivec2 Size() const override {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(surface_.Handle(), &size.x, &size.y);
    return size;
  }

  float Dpi() const override {
    float dpi = 0;
    return SDL_GetDisplayDPI(Display(), &dpi, nullptr, nullptr) == 0 && dpi > 0 ? dpi : kUsualDpi;
  }

  void SetOrientation(Orientation orientation) override {
    // Stores the new orientation and compares the old one, so asking again for the same one does
    // not move a window that the player has placed.
    if (std::exchange(orientation_, orientation) == orientation) return;
    Place(FittedToScreen(Oriented(SizeInPoints(), orientation)));
  }

  void SetKeepAwake(bool keepAwake) override {
    keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }

  void SetIcon(glm::ivec2 size, std::span<const std::uint8_t> pixels) override {
    // Four bytes a pixel, exactly: a 64 by 64 icon needs 16384. Starting the product with
    // ptrdiff_t keeps it from overflowing an int.
    if (std::ssize(pixels) != std::ptrdiff_t{4} * size.x * size.y) return;
    // The surface borrows the pixels rather than copying them, and SDL only reads them here, which
    // is why the const can be cast away. SDL makes its own copy for the window, so the surface can
    // be freed at once.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), size.x,
                                                           size.y, 32, 4 * size.x, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(surface_.Handle(), icon);
    SDL_FreeSurface(icon);
  }

  void BeginDrawing() override { surface_.MakeCurrent(); }
  void Present() override { SDL_GL_SwapWindow(surface_.Handle()); }

 private:
  int Display() const { return SDL_GetWindowDisplayIndex(surface_.Handle()); }

  glm::ivec2 SizeInPoints() const {
    glm::ivec2 size;
    SDL_GetWindowSize(surface_.Handle(), &size.x, &size.y);
    return size;
  }

  // Shrinks both sides by the same factor, so the shape is kept. With 1366 by 768 usable, 540 by
  // 960 is too tall: the scales are 1366 / 540 = 2.53 and (768 - 48) / 960 = 0.75, and the smaller
  // gives 405 by 720. A size that fits, or a display that cannot be measured, leaves the size as
  // it is.
  glm::ivec2 FittedToScreen(glm::ivec2 size) const {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(Display(), &room) != 0) return size;
    if (size.x <= room.w && size.y <= room.h) return size;
    const glm::vec2 scale = glm::vec2(room.w, room.h - kTitleBarRoom) / glm::vec2(size);
    return glm::vec2(size) * std::min(scale.x, scale.y);
  }

  void Place(glm::ivec2 size) {
    // Worked out before the resize, so the window is centred on the display it was on.
    const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(Display()));
    surface_.Resize(size);
    SDL_SetWindowPosition(surface_.Handle(), centred, centred);
  }

  void SyncToDisplay() {
    // Starts at zero, so a rate that SDL cannot tell counts as slow and turns syncing off. A
    // display at 59 or 60 is synced, one at 50 is not.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(Display(), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= kSlowestSyncedRate ? 1 : 0);
  }

  std::optional<WindowEvent> Translate(const SDL_Event& event) {
    using enum PointerEvent::Kind;
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING: return AppEvent::Quit;
      case SDL_APP_WILLENTERBACKGROUND: return SetPaused(true);
      case SDL_APP_DIDENTERFOREGROUND: return SetPaused(false);
      case SDL_WINDOWEVENT: return Translate(event.window);
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return Translate(event.button);
      case SDL_MOUSEMOTION: return PointerEvent{Move, ToPixels(event.motion.x, event.motion.y)};
      case SDL_FINGERDOWN: return Translate(Press, event.tfinger);
      case SDL_FINGERMOTION: return Translate(Move, event.tfinger);
      case SDL_FINGERUP: return Translate(Release, event.tfinger);
      case SDL_KEYDOWN:
      case SDL_KEYUP: return Translate(event.key);
      case SDL_TEXTINPUT: return TextEvent{event.text.text};
      default: return std::nullopt;
    }
  }

  std::optional<WindowEvent> Translate(const SDL_WindowEvent& event) {
    switch (event.event) {
      case SDL_WINDOWEVENT_MINIMIZED: return SetPaused(true);
      // A minimised window can come back maximised, so this ends a pause too. When there was none,
      // SetPaused drops it.
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_RESTORED: return SetPaused(false);
      case SDL_WINDOWEVENT_FOCUS_LOST: return AppEvent::FocusLost;
      case SDL_WINDOWEVENT_FOCUS_GAINED: return AppEvent::FocusGained;
      // The new display may have another refresh rate.
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: SyncToDisplay(); return std::nullopt;
      default: return std::nullopt;
    }
  }

  std::optional<WindowEvent> Translate(const SDL_MouseButtonEvent& event) const {
    const bool isDown = event.state == SDL_PRESSED;
    // The right button is passed on as a key, without a place.
    if (event.button == SDL_BUTTON_RIGHT) return KeyEvent{"RightMouse", isDown};
    if (event.button != SDL_BUTTON_LEFT) return std::nullopt;
    return PointerEvent{isDown ? PointerEvent::Kind::Press : PointerEvent::Kind::Release,
                        ToPixels(event.x, event.y)};
  }

  std::optional<WindowEvent> Translate(PointerEvent::Kind kind, const SDL_TouchFingerEvent& event) {
    // A touch pad's fingers say nothing about places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
    // A finger's index in the table is the number the game sees, as SDL's own ids can be any
    // value. If two fingers press they get 0 and 1; when the first lifts, 0 is free and goes to
    // the next press, while the other finger stays 1.
    auto slot = std::ranges::find(fingers_, std::optional(event.fingerId));
    if (slot == fingers_.end() && kind == PointerEvent::Kind::Press) {
      // A new finger takes the first empty slot.
      slot = std::ranges::find(fingers_, std::optional<SDL_FingerID>());
    }
    // Either all slots are taken, or this finger was not given one when it pressed, so its moves
    // and its release are dropped as well.
    if (slot == fingers_.end()) return std::nullopt;
    *slot = kind == PointerEvent::Kind::Release ? std::nullopt : std::optional(event.fingerId);
    // SDL gives a finger's place as a fraction of the window: 0.5 across 1080 pixels is 540.
    return PointerEvent{kind, glm::vec2(event.x, event.y) * glm::vec2(Size()),
                        static_cast<int>(slot - fingers_.begin())};
  }

  static std::optional<WindowEvent> Translate(const SDL_KeyboardEvent& event) {
    // A held key is one press, however long it is held.
    if (event.repeat) return std::nullopt;
    // Android's Back button acts as Escape.
    const SDL_Keycode key = event.keysym.sym == SDLK_AC_BACK ? SDLK_ESCAPE : event.keysym.sym;
    return KeyEvent{SDL_GetKeyName(key), event.state == SDL_PRESSED};
  }

  // Reports changes only. Being minimised and then sent to the background gives one Paused, not
  // two.
  std::optional<WindowEvent> SetPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) == isPaused) return std::nullopt;
    return isPaused ? AppEvent::Paused : AppEvent::Resumed;
  }

  // Mouse places are in points. Where a window 540 points wide has 1080 pixels, x = 100 becomes
  // 200.
  glm::vec2 ToPixels(int x, int y) const {
    return glm::vec2(x, y) * glm::vec2(Size()) / glm::vec2(SizeInPoints());
  }

  GlSurface surface_;
  Orientation orientation_ = Orientation::Portrait;
  bool isPaused_ = false;
  std::array<std::optional<SDL_FingerID>, kMaxFingers> fingers_;
};

}  // namespace

std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, glm::ivec2 size) {
  return std::make_unique<DesktopWindow>(title, size);
}

}  // namespace edgewise::platform

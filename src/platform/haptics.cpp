/*
 * Turns each kind of feedback into a strength for two motors and a duration, and sends it to the
 * first joystick that SDL lists. The controller is opened by the first request that needs it, and
 * opened afresh once it is no longer attached. Without the joystick subsystem or a controller, a
 * request does nothing.
 */
#include "platform/haptics.h"

#include <SDL.h>

namespace edgewise::platform {
namespace {

struct Rumble {
  float lowMotor = 0;
  float highMotor = 0;
  Uint32 milliseconds = 0;
};

constexpr Rumble kVibration{0.7f, 0.7f, 400};

Rumble RumbleOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return {0.0f, 0.3f, 20};
    case HapticKind::Success: return {0.3f, 0.7f, 120};
    case HapticKind::Warning: return {0.6f, 0.4f, 160};
    case HapticKind::Failure: return {0.9f, 0.3f, 240};
    case HapticKind::LightImpact: return {0.1f, 0.4f, 30};
    case HapticKind::MediumImpact: return {0.5f, 0.6f, 50};
    case HapticKind::HeavyImpact: return {1.0f, 0.8f, 90};
    case HapticKind::None: break;
  }
  // A duration of 0, which Start takes as nothing to play.
  return {};
}

class RumbleHaptics final : public Haptics {
 public:
  RumbleHaptics() : isAvailable_(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}
  ~RumbleHaptics() override {
    // Closed by hand, because members are destroyed only after this body, when the subsystem has
    // already quit.
    controller_.reset();
    if (isAvailable_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }

  void Play(HapticKind kind) override { Start(RumbleOf(kind)); }
  void Vibrate() override { Start(kVibration); }

 private:
  void Start(const Rumble& rumble) {
    if (!isAvailable_ || rumble.milliseconds == 0) return;
    if (!controller_ || !SDL_JoystickGetAttached(controller_.get())) {
      controller_.reset(SDL_NumJoysticks() > 0 ? SDL_JoystickOpen(0) : nullptr);
    }
    if (!controller_) return;
    // Strengths run from 0 to 1 and must not exceed it, or the 16-bit value overflows: 1.0 gives
    // 65535, 0.5 gives 32767.
    SDL_JoystickRumble(controller_.get(), static_cast<Uint16>(rumble.lowMotor * SDL_MAX_UINT16),
                       static_cast<Uint16>(rumble.highMotor * SDL_MAX_UINT16), rumble.milliseconds);
  }

  bool isAvailable_;
  std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> controller_{nullptr, SDL_JoystickClose};
};

}  // namespace

std::unique_ptr<Haptics> OpenRumbleHaptics() {
  return std::make_unique<RumbleHaptics>();
}

}  // namespace edgewise::platform

#pragma once

#include <cstdint>

namespace edgewise {

/// The running engine's frame clocks, in seconds. Game time follows the time scale; real time does not.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// A longer frame counts as this long, which also caps the physics steps that catch up.
  static constexpr float kLongestFrame = 0.2f;
  /// Frame lengths do not add up exactly; a wait this close to its end is over.
  static constexpr float kTolerance = 1e-4f;

  /// Game time since the last frame; during a physics step, the step's length.
  static float Delta();
  static float RealDelta();
  /// The sums of those deltas.
  static double Now();
  static double RealNow();
  /// What the platform's clock has counted since the engine started, pauses included.
  static double SinceStartup();
  /// 0 before the first frame.
  static std::int64_t Frame();

  /// The game time that physics has yet to simulate, in steps: below 1 once the frame's steps are done.
  static float PhysicsLag();

  static float Scale();
  /// Takes effect with the next frame.
  static void SetScale(float scale);

 private:
  friend class Engine;
  static void BeginFrame();
  /// True when a physics step is due; Delta() is the step's length until this returns false.
  static bool NextPhysicsStep();
  /// Lets the time since the last frame pass uncounted.
  static void Skip();
};

}  // namespace edgewise

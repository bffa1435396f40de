#pragma once

#include <memory>
#include <vector>

namespace edgewise::platform {

enum class HapticKind { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact, None };

/// Feedback that the player feels.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void Play(HapticKind kind) = 0;
  /// A plain, longer buzz.
  virtual void Vibrate() = 0;
};

/// Notes what was asked for, for tests.
class HapticsRecorder final : public Haptics {
 public:
  void Play(HapticKind kind) override { played.push_back(kind); }
  void Vibrate() override { ++vibrations; }

  std::vector<HapticKind> played;
  int vibrations = 0;
};

/// Rumbles the first attached controller, whenever there is one.
std::unique_ptr<Haptics> OpenRumbleHaptics();

}  // namespace edgewise::platform

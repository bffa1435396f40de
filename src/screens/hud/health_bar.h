#pragma once

#include <array>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace edgewise {

/// One fighter's health as the panel shows it. Each change first ends the animations that would
/// contradict it, so that the bar and the figure always come to rest on `Current()`.
class HealthBar {
 public:
  /// From nearly empty to healthy.
  using Tints = std::array<Color, 4>;

  struct Parts {
    /// The main bar's parent is the frame.
    Ref<Image> main, buffer, increase, flash;
    Ref<Text> figure;
    Tints tints;
  };

  HealthBar() = default;
  explicit HealthBar(Parts parts) : parts_(parts) {}

  std::int64_t Current() const { return current_; }
  std::int64_t Maximum() const { return maximum_; }
  float Fraction() const { return static_cast<float>(current_) / static_cast<float>(maximum_); }

  /// Full health, at once or counting up.
  void Reset(std::int64_t maximum, bool isDoingAnim);
  void Damage(std::int64_t dame);
  /// Lets the bar grow to that much health, at most the maximum. The tint stays.
  void RiseTo(std::int64_t health);
  /// Blends to the tint of the health that is left.
  void Retint();
  /// Keeps the share of health held, whatever the bar's fill is on its way to.
  void SetMaximum(std::int64_t maximum);

 private:
  void SetLayers(float fraction);
  void StopFilling();
  void Jolt();

  Parts parts_;
  std::int64_t current_ = 1, maximum_ = 1;
  Tween mainFill_, tint_;
};

}  // namespace edgewise

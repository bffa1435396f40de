#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/tween/ease.h"

namespace edgewise {

enum class LoopType { Restart, BackAndForth };
EDGEWISE_ENUM(LoopType, Restart, BackAndForth)

inline constexpr int kLoopForever = -1;

/// What a tween moves.
class TweenTrack {
 public:
  virtual ~TweenTrack() = default;
  /// Called once, when the delay is over. Returns the distance to go, for a speed-based tween.
  virtual float Begin() { return 0; }
  /// `progress` is eased, so it may leave 0..1.
  virtual void Apply(float progress) = 0;
  /// Called between two loops.
  virtual void Rewind() {}
};

namespace detail {
struct TweenState;
}

/// A handle to a running tween; every operation on an empty or finished one does nothing. A tween ends
/// with its target, goes on while the target is inactive, and counts game time with Ease::OutQuad unless
/// told otherwise. Callbacks may start and kill tweens, their own included, and are dropped with their owner.
///
///     MoveTo(door, open, 0.5f).SetEase(Ease::OutBack).OnComplete(this, [this] { isOpen = true; });
class Tween {
 public:
  Tween() = default;
  /// Throws when `target` is empty.
  static Tween Start(Owner target, float duration, std::unique_ptr<TweenTrack> track);

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Back and forth, each way counts as one loop.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  /// Reads the duration as units a second.
  Tween SpeedBased() const;
  Tween RealTime(bool isRealTime = true) const;
  /// Ends the tween with `owner` as well as with its target.
  Tween EndWith(Owner owner) const;

  Tween OnStart(Owner owner, Action callback) const;
  Tween OnUpdate(Owner owner, Action callback) const;
  Tween OnLoop(Owner owner, Action callback) const;
  Tween OnComplete(Owner owner, Action callback) const;

  bool IsActive() const;
  /// Stops where it is, without the completion callback.
  void Kill() const;
  /// Jumps to the end, with the completion callback. An endless tween goes on.
  void Complete() const;

 protected:
  explicit Tween(Owner state) : state_(state) {}
  detail::TweenState* State() const;

 private:
  friend class Sequence;
  template <class Change>
  Tween Set(Change change) const;

  Owner state_;
};

/// Tweens played one after another or together. Fill it in the frame in which it is made. Its loops
/// restart, and its members count time as it does.
class Sequence : public Tween {
 public:
  explicit Sequence(Owner target);

  /// After everything so far.
  Sequence Append(Tween tween) const;
  /// Together with the tween appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float at, Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Owner owner, Action callback) const;
};

/// Kills the tweens of `target`; delayed calls are not among them.
void KillTweens(Owner target);
bool IsTweening(Owner target);

/// Calls back after game time. Add `.RealTime()` for real time. The handle's Kill cancels it.
Tween DelayedCall(Owner owner, float seconds, Action callback);
void CancelDelayedCalls(Owner owner);

/// Like Lerp, but exact at both ends, and exact for 64-bit integers.
template <class T>
T Interpolate(T from, T to, float progress) {
  if (progress == 0 || progress == 1) return progress == 0 ? from : to;
  if constexpr (std::integral<T>) {
    const long double exact = from + (static_cast<long double>(to) - from) * progress;
    return static_cast<T>(std::clamp<long double>(std::round(exact), std::numeric_limits<T>::min(),
                                                  std::numeric_limits<T>::max()));
  } else {
    return Lerp(from, to, progress);
  }
}

namespace detail {

template <class T, class Get, class Set>
class PropertyTrack final : public TweenTrack {
 public:
  PropertyTrack(Get get, Set set, T to) : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  float Begin() override {
    from_ = get_();
    if constexpr (std::is_arithmetic_v<T>) {
      return static_cast<float>(std::abs(static_cast<double>(to_) - static_cast<double>(from_)));
    } else if constexpr (std::same_as<T, Vec2> || std::same_as<T, Vec3>) {
      return glm::distance(from_, to_);
    } else {
      return 1;
    }
  }
  void Apply(float progress) override { set_(Interpolate(from_, to_, progress)); }

 private:
  Get get_;
  Set set_;
  T from_{}, to_;
};

}  // namespace detail

/// Tweens a number, vector, rotation or colour from what `get()` gives when the tween begins.
template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
Tween TweenProperty(Owner target, Get get, Set set, std::type_identity_t<T> to, float duration) {
  return Tween::Start(
      target, duration,
      std::make_unique<detail::PropertyTrack<T, Get, Set>>(std::move(get), std::move(set), to));
}

/// Hands `set` the values from `from` to `to`.
template <class T, class Set>
Tween TweenValue(Owner target, T from, std::type_identity_t<T> to, float duration, Set set) {
  return TweenProperty(
      target, [from] { return from; }, std::move(set), to, duration);
}

}  // namespace edgewise

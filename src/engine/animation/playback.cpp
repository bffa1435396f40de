/*
 * Computes what one playing state contributes: its length, its leading clip, its pose and its root
 * travel. All of these start from the pair of motions around the current blend value. Time counts
 * passes and is turned into a phase within one pass before clips are sampled. Travel over the
 * ground is split so that what moves the object is taken out of the pose.
 */
#include "engine/animation/playback.h"

namespace edgewise {
namespace {

using Motion = AnimatorController::Motion;
using Property = ClipChannel::Property;

/// A clip of one pose has no length of its own.
constexpr float kShortestPass = 1.f / 60;

/// The two neighbours of a blend's value; one motion twice outside a blend.
struct MotionPair {
  const Motion *low, *high;
  float t = 0;

  // A clip without a channel for the slot counts as being at rest there, so a blend with one that
  // has it still mixes smoothly.
  Vec4 ValueAt(float phase, int slot, Property property, Vec4 rest) const {
    const auto of = [&](const Motion& motion) {
      return motion.channels[slot] ? Sample(*motion.channels[slot], phase * motion.clip->Length()) : rest;
    };
    return t == 0 ? of(*low) : Mix(property, of(*low), of(*high), t);
  }
};

// With thresholds 0, 2 and 6, a value of 3 gives the motions at 2 and 6 with t = 0.25; values
// outside the range use the end motion alone. The upper threshold is strictly above the lower, so
// the interpolation never divides by zero.
MotionPair PairOf(const Playback& playback) {
  const std::vector<Motion>& motions = playback.state->motions;
  const auto above = std::ranges::upper_bound(motions, playback.blendValue, {}, &Motion::threshold);
  if (above == motions.begin()) return {&motions.front(), &motions.front()};
  if (above == motions.end()) return {&motions.back(), &motions.back()};
  return {&above[-1], &*above, InverseLerp(above[-1].threshold, above->threshold, playback.blendValue)};
}

// In a loop 2.25 becomes 0.25 and exactly 1 becomes 0; otherwise the time stays at the last pose
// once it reaches 1.
float PhaseAt(const Playback& playback, double when) {
  return static_cast<float>(playback.state->loops ? when - std::floor(when) : std::clamp(when, 0.0, 1.0));
}

/// How far the root has gone along the ground.
struct Travel {
  Vec3 whole;
  /// What the pose can show: a loop's steady advance is left out, since it would jump back with each pass.
  Vec3 shown;
};

Travel TravelAt(const Playback& playback, double when, int rootSlot) {
  const MotionPair pair = PairOf(playback);
  const auto groundAt = [&](float phase) {
    return Vec3(pair.ValueAt(phase, rootSlot, Property::Position, {})) * Vec3(1, 0, 1);
  };
  const float phase = PhaseAt(playback, when);
  const Vec3 start = groundAt(0);
  // Samples phase 1 directly, since PhaseAt would wrap the end of a loop to its start.
  const Vec3 perPass = playback.state->loops ? groundAt(1) - start : Vec3(0);
  const Vec3 shown = groundAt(phase) - start - perPass * phase;
  // If a loop goes from 0 to 4 and stands at 2.3 halfway, then at time 2.5 shown is 2.3 - 2 = 0.3
  // and whole is 0.3 + 4 * 2.5 = 10.3.
  return {shown + perPass * static_cast<float>(when), shown};
}

}  // namespace

float Playback::Length() const {
  const MotionPair pair = PairOf(*this);
  // Clips of 1 and 2 seconds at t = 0.25 last 1.25 seconds, or 0.625 at speed 2. The minimum keeps
  // callers from dividing by zero.
  return std::max(Lerp(pair.low->clip->Length(), pair.high->clip->Length(), pair.t), kShortestPass) /
         state->speed;
}

const AnimationClip& Playback::LeadingClip() const {
  const MotionPair pair = PairOf(*this);
  return *(pair.t < 0.5f ? pair.low : pair.high)->clip;
}

void Playback::AddTo(std::span<Vec4> pose, std::span<const Vec4> rest,
                     const AnimatorController& controller) const {
  const MotionPair pair = PairOf(*this);
  const float phase = PhaseAt(*this, time), weight = Weight();
  for (int slot = 0; slot < std::ssize(pose); ++slot) {
    const Property property = controller.slots[slot].property;
    Vec4 value = pair.ValueAt(phase, slot, property, rest[slot]);
    if (slot == controller.rootSlot) {
      // Only x and z are replaced; the height stays as the clip has it. Subtracting travelTaken
      // keeps the object's movement from showing a second time in the pose.
      const Vec3 ground =
          Vec3(pair.ValueAt(0, slot, property, rest[slot])) + TravelAt(*this, time, slot).shown - travelTaken;
      value = {ground.x, value.y, ground.z, 0};
    }
    pose[slot] = weight == 1 ? value : Mix(property, pose[slot], value, weight);
  }
}

Vec3 Playback::TakeTravelSince(double before, int rootSlot) {
  // Both ends use the current blend value, so a change of blend does not itself count as travel.
  const Travel then = TravelAt(*this, before, rootSlot), now = TravelAt(*this, time, rootSlot);
  travelTaken += now.shown - then.shown;
  return now.whole - then.whole;
}

}  // namespace edgewise

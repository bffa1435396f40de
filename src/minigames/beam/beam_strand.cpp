/*
 * Redraws the strand in every late update from the muzzle, the head and the clock. Only strength_
 * carries over between frames: OnEnable fills it, and it falls while the source is not emitting.
 */
#include "minigames/beam/beam_strand.h"

#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

constexpr int kKnots = 96;
constexpr float kFadeTime = 0.7f, kThrobsPerSecond = 11;
/// It leaves the blade at this share of its width, and has all of it after this distance.
constexpr float kMuzzleShare = 0.25f, kFlareLength = 40;
/// The length over which a steered head bends the beam.
constexpr float kBendLength = 30;

float Flare(float fromMuzzle) {
  return Lerp(kMuzzleShare, 1.f, Clamp01(fromMuzzle / kFlareLength));
}

// Whole turns are dropped while the count is still a double, so the angle keeps its precision as
// the clock grows: 2.25 turns become a quarter turn.
float Turns(double count) {
  return static_cast<float>(std::fmod(count, 1)) * 2 * kPi;
}

}  // namespace

EDGEWISE_COMPONENT(BeamStrand)

void BeamStrand::OnLateUpdate() {
  if (!source->IsEmitting()) strength_ = Clamp01(strength_ - Time::Delta() / kFadeTime);
  const Vec3 way = source->Object().Right(), start = muzzle->Position();
  const Vec3 toHead = source->Object().Position() - start;
  const float reach = glm::dot(toHead, way), drawn = std::min(reach, length);
  const Vec3 stray = toHead - way * reach;

  LineRenderer& line = *Get<LineRenderer>();
  // A faded strand, or a head not yet ahead of the muzzle, gets no points. This also keeps the
  // divisor in the loop above zero.
  line.positions.resize(strength_ > 0 && drawn > 0 ? kKnots : 0);
  for (int i = 0; i < std::ssize(line.positions); ++i) {
    const float behindHead = drawn * static_cast<float>(i) / (kKnots - 1), fromMuzzle = reach - behindHead;
    // 1 at the head, so the strand meets it, and 0 from where the beam runs straight.
    const float bend = Evaluate(Ease::InOutSine, 1 - behindHead / std::min(drawn, kBendLength));
    line.positions[i] = start + way * fromMuzzle + stray * bend + Winding(behindHead, fromMuzzle);
  }
  const float fullWidth = width * strength_ * (1 + throb * std::sin(Turns(Time::Now() * kThrobsPerSecond)));
  // Point 0 is the head, so the start width belongs there. With a reach of 20, Flare gives 0.625.
  line.startWidth = fullWidth * Flare(reach);
  line.endWidth = fullWidth * Flare(reach - drawn);
}

Vec3 BeamStrand::Winding(float behindHead, float fromMuzzle) const {
  const float angle = Turns(behindHead / pitch + Time::Now() * spin + phase);
  const SceneObject& head = source->Object();
  return (head.Up() * std::cos(angle) + head.Forward() * std::sin(angle)) * (radius * Flare(fromMuzzle));
}

}  // namespace edgewise

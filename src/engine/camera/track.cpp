#include "engine/camera/track.h"

#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

/// Fine enough that a cursor on the track is where its number says.
constexpr int kResolution = 64;

}  // namespace

void Track::SetPoints(std::vector<Vec3> localPoints) {
  points = std::move(localPoints);
  spline_.reset();
}

Vec3 Track::PointAt(float position) const {
  if (!spline_) spline_.emplace(points, kResolution);
  return Object().ToWorld(spline_->At(Clamp01(position)));
}

void Track::Check(const ContentNode& node) const {
  if (points.empty()) node.Fail("a track needs points");
}

void TrackCart::OnLateUpdate() {
  position = Clamp01(position + speed * Time::Delta());
  if (track) Object().SetPosition(track->PointAt(position));
}

EDGEWISE_COMPONENT(Track)
EDGEWISE_COMPONENT(TrackCart)

}  // namespace edgewise

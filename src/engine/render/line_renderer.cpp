/*
 * Turns paths into camera-facing bands of quads. Lines build their knots from fixed points, and
 * trails from timed points that they gather in the Effects phase and round off when drawn; both
 * then hand the knots to DrawRibbon. The knots are rebuilt at each drawing, since the band's sides
 * depend on the viewer.
 */
#include "engine/render/line_renderer.h"

#include "engine/base/time.h"
#include "engine/render/render_pass.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(LineRenderer)
EDGEWISE_COMPONENT(TrailRenderer, Clear)

void RibbonRenderer::DrawRibbon(RenderPass& pass, std::span<const Knot> knots, bool isClosed) const {
  if (knots.size() < 2) return;
  const Material& look = SharedMaterial();
  const std::size_t last = knots.size() - 1;
  // A closed band repeats its first knot at the end, so the neighbours wrap past the duplicate:
  // with 5 knots, the one before knot 0 is knot 3, and the one after knot 4 is knot 1. Both ends
  // then get the same direction and meet.
  const auto edgesAt = [&](std::size_t i) {
    const Vec3 before = knots[i > 0 ? i - 1 : isClosed ? last - 1 : 0].position;
    const Vec3 after = knots[i < last ? i + 1 : isClosed ? 1 : last].position;
    const auto [position, progress] = knots[i];
    // Square to both the path and the view, and half the width long, as it is applied to either
    // side.
    const Vec3 side = Normalized(glm::cross(after - before, pass.GetView().ToViewer(position))) *
                      (Lerp(startWidth, endWidth, progress) / 2);
    const Color color = Lerp(startColor, endColor, progress) * look.color;
    return std::pair(QuadVertex{position - side, {progress, 0}, color},
                     QuadVertex{position + side, {progress, 1}, color});
  };
  QuadBatch& quads = Quads(pass);
  auto from = edgesAt(0);
  for (std::size_t i = 1; i <= last; ++i) {
    const auto to = edgesAt(i);
    quads.Quad(look.texture.get(), {from.first, to.first, to.second, from.second}, MaterialShading());
    // Neighbouring quads share an edge, so no gap opens at a bend.
    from = to;
  }
}

Bounds LineRenderer::WorldBounds() const {
  Bounds bounds;
  for (const Vec3 position : positions) bounds.Enclose(ToWorld(position));
  // Reach is the full width, though the band extends only half of it from the path.
  return bounds.Grown(Reach());
}

void LineRenderer::Draw(RenderPass& pass) const {
  if (positions.size() < 2) return;
  // Four points make 3 spans, or 4 when looped; the loop's fifth knot is point 0 again, at
  // progress 1.
  const std::size_t spans = loop ? positions.size() : positions.size() - 1;
  knots_.clear();
  for (std::size_t i = 0; i <= spans; ++i)
    knots_.push_back({ToWorld(positions[i % positions.size()]), static_cast<float>(i) / spans});
  DrawRibbon(pass, knots_, loop);
}

struct TrailRenderer::System : Tracked {
  System() {
    Engine::Current().On(Phase::Effects).Add(this, [this] {
      trails.ForEach([](TrailRenderer& trail) { trail.Advance(); });
    });
  }

  Roster<TrailRenderer> trails;
};

void TrailRenderer::OnEnable() {
  Renderer::OnEnable();
  Engine::Local<System>().trails.Add(*this);
}

void TrailRenderer::OnDisable() {
  Renderer::OnDisable();
  Engine::Local<System>().trails.Remove(*this);
  // Otherwise, enabling it elsewhere would draw a band from the old place to the new.
  Clear();
}

// Old points go even when it is not emitting, so a stopped trail still runs out.
void TrailRenderer::Advance() {
  const double now = Time::Now();
  while (!points_.empty() && now - points_.back().time > time) points_.pop_back();
  if (!emitting) return;
  const Vec3 position = Object().Position();
  if (points_.empty() || glm::distance(position, points_.front().position) >= minVertexDistance) {
    points_.insert(points_.begin(), {position, now});
  } else if (points_.size() == 1) {
    points_.front().time = now;  // It is resting, and its next stroke starts here.
  }
}

Bounds TrailRenderer::WorldBounds() const {
  Bounds bounds;
  if (points_.size() < 2 || time <= 0) return bounds;
  for (const Point& point : points_) bounds.Enclose(point.position);
  return bounds.Grown(Reach());
}

void TrailRenderer::Draw(RenderPass& pass) const {
  constexpr int kPiecesPerCorner = 4;
  // A young trail is as tapered as a full-grown one.
  const double tail = std::max(Time::Now() - points_.back().time, double(Time::kTolerance));
  // w is the age relative to the oldest point's: if that is 0.1 s old, it has progress 1 even when
  // time is 0.25. The lower limit on tail prevents a division by zero.
  const auto at = [&](std::size_t i) {
    return Vec4(points_[i].position, (Time::Now() - points_[i].time) / tail);
  };
  const auto add = [&](Vec4 knot) { knots_.push_back({knot, Clamp01(knot.w)}); };
  knots_.clear();
  add(at(0));
  for (std::size_t i = 1; i + 1 < points_.size(); ++i) {
    // Each inner point becomes the control point of a quadratic curve between the midpoints beside
    // it, sampled at t = 0.125, 0.375, 0.625 and 0.875. Three points thus give six knots, with
    // progress blended along.
    const Vec4 corner = at(i), from = (at(i - 1) + corner) / 2.f, to = (at(i + 1) + corner) / 2.f;
    for (int piece = 0; piece < kPiecesPerCorner; ++piece) {
      const float t = (piece + 0.5f) / kPiecesPerCorner;
      add(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  add(at(points_.size() - 1));
  DrawRibbon(pass, knots_, false);
}

}  // namespace edgewise

/*
 * Draws particles from little more than their seed and age, storing nothing from frame to frame.
 * Draw and AppendToCanvas each make a Painter and hand it the living particles with the matrix
 * that places them. Paint replays a particle's random choices, works out its flight and its quad's
 * axes, and adds the quad to the batch. WorldBounds estimates the space this takes from Reach,
 * without visiting each flight.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/render_pass.h"

namespace edgewise {
namespace {

/// The span over which a stretched particle's heading is measured, in seconds.
constexpr float kHeadingStep = 0.01f;
/// Below this, drag changes nothing visible and dividing by it loses precision.
constexpr float kNoDrag = 0.01f;

// The sign of a range does not matter for distance: -3 to 1 gives 3.
float Largest(FloatRange range) {
  return std::max(std::abs(range.min), std::abs(range.max));
}

/// Particles stay in proportion under a stretched object: they take its largest scale.
float ScaleOf(const Mat4& frame) {
  // The first three columns are the object's axes after the transform, so their lengths are its
  // scales.
  return std::max({glm::length(frame[0]), glm::length(frame[1]), glm::length(frame[2])});
}

/// How far a particle has come for each unit of its speed at birth.
float Coasted(float age, float drag) {
  // The integral of a speed that decays as exp(-drag * age). With a drag of 1, a particle has come
  // 0.63 after one second and never gets beyond 1 / drag.
  return drag < kNoDrag ? age : -std::expm1(-drag * age) / drag;
}

/// How far it has fallen for each unit of gravity.
float Fallen(float age, float drag) {
  // The integral of Coasted, which is the falling speed for each unit of gravity. After one second
  // this is 0.5 without drag and about 0.37 with a drag of 1.
  return drag < kNoDrag ? age * age / 2 : (age - Coasted(age, drag)) / drag;
}

/// Half of a quad's width and of its height.
struct Axes {
  Vec3 right, up;

  // At 90 degrees, right becomes up and up becomes the reverse of right.
  Axes Turned(float degrees) const {
    const float sine = std::sin(glm::radians(degrees)), cosine = std::cos(glm::radians(degrees));
    return {right * cosine + up * sine, up * cosine - right * sine};
  }
};

}  // namespace

/// Works out each particle from its seed and age, and adds its quad to a batch.
class ParticleSystem::Painter {
 public:
  Painter(const ParticleSystem& system, QuadBatch& batch, const View& view, float alpha)
      : system_(system), batch_(batch), view_(view), tint_(system.startColor * kWhite.WithAlpha(alpha)) {}

  void Paint(const Particle& particle, const Mat4& frame) const {
    // The same seed yields the same choices in each frame, provided they are drawn in the same
    // order: flight, size, axes, colour. A draw added in between changes the look of all that
    // follow it.
    RandomSource random(particle.seed);
    const auto age = static_cast<float>(system_.clock_ - particle.birth);
    const float progress = age / particle.life;
    const Flight flight = PickFlight(random, frame);
    Vec3 centre = PositionAt(flight, age);

    const float halfWidth =
        system_.size.Pick(random) * system_.sizeOverLife.At(progress, 1) * flight.scale / 2;
    Axes axes = system_.facing == Facing::Stretched ? StretchedAxes(flight, age, centre, halfWidth)
                                                    : SpinningAxes(random, frame, age, halfWidth);
    // Comes after the axes, which need the true place, and before the fade, which goes by the
    // shifted one.
    centre += view_.ToViewer(centre) * system_.towardCamera * flight.scale;
    AddQuad(centre, axes, PickColor(random, progress) * kWhite.WithAlpha(NearFade(centre)));
  }

 private:
  struct Flight {
    const Mat4& frame;
    float scale;
    Ray start;
    float speed, orbit;
    Vec3 swayPhase;
  };

  // Items in braces are evaluated from left to right, which fixes the order of the draws.
  Flight PickFlight(RandomSource& random, const Mat4& frame) const {
    return {frame,
            ScaleOf(frame),
            system_.shape.Pick(random),
            system_.speed.Pick(random),
            system_.orbit.Pick(random),
            {random.Float(), random.Float(), random.Float()}};
  }

  /// In the object's space, and without gravity, which belongs to the world.
  Vec3 LocalPositionAt(const Flight& flight, float age) const {
    const EmitterShape& shape = system_.shape;
    Vec3 local = flight.start.At(flight.speed * Coasted(age, system_.drag));
    // Turns about the shape's own axis through its offset, so the distance from the offset stays
    // the same.
    if (flight.orbit != 0)
      local = shape.offset + AngleAxis(flight.orbit * age, shape.rotation * kUp) * (local - shape.offset);
    // Each axis has its own random phase, so particles sway out of step and may already be off
    // their start at birth.
    if (system_.sway != Vec3(0))
      local += system_.sway * glm::sin((flight.swayPhase + age * system_.swayRate) * (2 * kPi));
    return local + system_.drift * age;
  }

  Vec3 PositionAt(const Flight& flight, float age) const {
    // Taken off after the frame is applied, so a turned object does not tilt the fall, though its
    // scale still counts.
    const float fall = system_.gravity * Fallen(age, system_.drag) * flight.scale;
    return Vec3(flight.frame * Vec4(LocalPositionAt(flight, age), 1)) - kUp * fall;
  }

  Vec3 VelocityAt(const Flight& flight, float age) const {
    // Measured over a short step because orbit and sway bend the path. Gravity is added separately
    // below, as its speed is known exactly.
    const Vec3 step = LocalPositionAt(flight, age + kHeadingStep) - LocalPositionAt(flight, age);
    const float fallSpeed = system_.gravity * Coasted(age, system_.drag) * flight.scale;
    // The 0 as fourth component leaves out the frame's translation, since this is a direction.
    return Vec3(flight.frame * Vec4(step / kHeadingStep, 0)) - kUp * fallSpeed;
  }

  Axes StretchedAxes(const Flight& flight, float age, Vec3 centre, float halfWidth) const {
    const Vec3 toViewer = view_.ToViewer(centre);
    Vec3 velocity = VelocityAt(flight, age);
    // Removes the part along the line of sight, so the quad lies square to the viewer and
    // stretches only by the motion that shows.
    velocity -= toViewer * glm::dot(velocity, toViewer);
    Vec3 heading = Normalized(velocity);
    // A particle that rests or flies straight along the line of sight has no heading in the
    // picture.
    if (heading == Vec3(0)) heading = view_.right;
    // Half of the stretch goes to each end: a width of 1, a visible speed of 4 and a stretch of
    // 0.1 give a length of 1.4.
    return {heading * halfWidth + velocity * (system_.stretch / 2),
            glm::cross(heading, toViewer) * halfWidth * system_.aspect};
  }

  Axes SpinningAxes(RandomSource& random, const Mat4& frame, float age, float halfWidth) const {
    const float startAngle = system_.rotation.Pick(random);
    const Axes turned = Plane(frame).Turned(startAngle + system_.spin.Pick(random) * age);
    // With a tumble of 180 and a starting phase of 0, the height is gone after half a second and
    // upside down after one. At 0 no phase is drawn.
    const float tumble = system_.tumble.Pick(random);
    // Turning end over end shows as the height shrinking and flipping.
    const float flip = tumble == 0 ? 1 : std::cos(random.Float(0, 2 * kPi) + glm::radians(tumble * age));
    return {turned.right * halfWidth, turned.up * halfWidth * system_.aspect * flip};
  }

  Axes Plane(const Mat4& frame) const {
    if (system_.facing == Facing::Ground) return {kRight, kForward};
    // Normalized because the scale is already in the half width.
    if (system_.facing == Facing::Object) return {Normalized(frame[0]), Normalized(frame[1])};
    return {view_.right, view_.up};
  }

  Color PickColor(RandomSource& random, float progress) const {
    Color color = tint_ * system_.colorOverLife.At(progress, kWhite);
    // The last draw of all, so giving a system colours does not change how its particles move or
    // turn.
    if (!system_.colors.empty()) color = color * random.Pick(system_.colors);
    return color.WithAlpha(color.a * system_.alphaOverLife.At(progress, 1));
  }

  float NearFade(Vec3 centre) const {
    if (system_.nearFade <= 0) return 1;
    // With nearFade at 2, a particle is invisible at a distance of 1, half faded at 1.5 and full
    // at 2.
    return InverseLerp(system_.nearFade / 2, system_.nearFade, glm::distance(centre, view_.position));
  }

  void AddQuad(Vec3 centre, Axes axes, Color color) const {
    if (color.a <= 0) return;
    // The corners go round the quad from the lower left by way of the upper left.
    batch_.Quad(system_.texture.get(),
                {{{centre - axes.right - axes.up, {0, 0}, color},
                  {centre - axes.right + axes.up, {0, 1}, color},
                  {centre + axes.right + axes.up, {1, 1}, color},
                  {centre + axes.right - axes.up, {1, 0}, color}}},
                system_.additive ? QuadShading::Additive : QuadShading::Plain);
  }

  const ParticleSystem& system_;
  QuadBatch& batch_;
  const View& view_;
  Color tint_;
};

void ParticleSystem::Draw(RenderPass& pass) const {
  const Painter painter(*this, pass.Quads(depthTest), pass.GetView(), 1);
  for (const Particle& particle : particles_) {
    if (IsAlive(particle))
      painter.Paint(particle, space == Space::World ? Mat4(particle.frame) : Object().WorldMatrix());
  }
}

void ParticleSystem::AppendToCanvas(QuadBatch& batch, float alpha, const Mat4& objectToCanvas) const {
  const View view{.isOrthographic = true};
  const Painter painter(*this, batch, view, alpha);
  for (const Particle& particle : particles_) {
    if (IsAlive(particle)) painter.Paint(particle, objectToCanvas);
  }
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  // Draw does not look at onCanvas itself; here such a system reports empty bounds.
  if (onCanvas || particles_.empty()) return bounds;
  const float reach = Reach();
  const auto enclose = [&](const Mat4& frame) {
    bounds.Enclose(Bounds::Around(frame[3], Vec3(2 * reach * ScaleOf(frame))));
  };
  // Local particles share the object's present matrix, so one box does; in world space each has
  // the frame of its own birth.
  if (space == Space::Local) {
    enclose(Object().WorldMatrix());
  } else {
    for (const Particle& particle : particles_) enclose(Mat4(particle.frame));
  }
  return bounds;
}

// Adds up the largest size, speed, fall, drift and sway as if they all pointed the same way, over
// the longest life. Orbit is left out, as it only turns a particle around the offset.
float ParticleSystem::Reach() const {
  float growth = 1;
  // Starts from 1, so a curve that only shrinks particles does not lower the estimate.
  for (const auto& [position, factor] : sizeOverLife.keys) growth = std::max(growth, factor);
  const float quad =
      size.max * growth * std::max(aspect, 1.f) + Largest(speed) * stretch + std::abs(towardCamera);
  const float flight = Largest(speed) * Coasted(life.max, drag) + std::abs(gravity) * Fallen(life.max, drag) +
                       glm::length(drift) * life.max + glm::length(sway);
  return glm::length(shape.offset) + shape.Reach() + flight + quad;
}

}  // namespace edgewise

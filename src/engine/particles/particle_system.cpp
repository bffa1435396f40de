/*
 * Runs the emission of particles over time. Enabled systems sit in the roster of a Driver, which
 * advances them in the Effects phase. Play only arms a system through Begin; the next Advance
 * moves the playhead, and EmitBetween turns the span it crossed into births. Two times are kept
 * apart: clock_ runs on and ages the particles, while playhead_ starts over with each Begin.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/roster.h"
#include "engine/base/time.h"
#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(ParticleSystem, Play, Stop, Clear, Restart)

namespace {

constexpr float kShortestDuration = 0.01f;
constexpr int kMostParticles = 2000;

}  // namespace

class ParticleSystem::Driver : public Tracked {
 public:
  Driver() { Engine::Current().On(Phase::Effects).Add(this, &Driver::Advance); }

  Roster<ParticleSystem> systems;

 private:
  void Advance() {
    const float gameDelta = Time::Delta(), realDelta = Time::RealDelta();
    // Systems with realTime set take the real delta, the others the game's.
    systems.ForEach([&](ParticleSystem& system) { system.Advance(system.realTime ? realDelta : gameDelta); });
  }
};

void ParticleSystem::Check(const ContentNode& node) const {
  if (duration < kShortestDuration) node.Fail("the duration is too short");
  if (life.min <= 0) node.Fail("life must be above 0");
  if (rate < 0 || drag < 0 || startDelay < 0) node.Fail("rate, drag and startDelay cannot be negative");
  float atOnce = rate * life.max;
  for (const Burst& burst : bursts) {
    if (burst.time < 0 || burst.time >= duration) node.Fail("a burst lies outside the duration");
    // A looping burst can overlap its own repeats: with a life of 2.5 and a duration of 1, a burst
    // of 10 counts three times, as 30.
    atOnce += static_cast<float>(burst.count) * (loop ? std::ceil(life.max / duration) : 1);
  }
  if (atOnce > kMostParticles)
    node.Fail("more than " + std::to_string(kMostParticles) + " particles at once");
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Engine::Local<Driver>().systems.Add(*this);
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Engine::Local<Driver>().systems.Remove(*this);
  isEmitting_ = false;
  particles_.clear();
}

template <class Visit>
void ParticleSystem::ForEachInEffect(Visit visit) const {
  const auto visitSystems = [&](const SceneObject& object) {
    for (const auto& component : object.Components()) {
      if (auto* system = dynamic_cast<ParticleSystem*>(component.get())) visit(*system);
    }
  };
  Object().ForEachInTree(visitSystems, Inactive::Skip);
}

void ParticleSystem::Play() {
  ForEachInEffect([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
  ForEachInEffect([](ParticleSystem& system) { system.isEmitting_ = false; });
}

void ParticleSystem::Clear() {
  ForEachInEffect([](ParticleSystem& system) { system.particles_.clear(); });
}

void ParticleSystem::Restart() {
  // Stop has to come first, since Begin leaves a loop alone while it is emitting.
  Stop();
  Clear();
  Play();
}

bool ParticleSystem::IsPlaying() const {
  bool isPlaying = false;
  ForEachInEffect(
      [&](const ParticleSystem& system) { isPlaying |= system.isEmitting_ || system.ParticleCount() > 0; });
  return isPlaying;
}

int ParticleSystem::ParticleCount() const {
  return static_cast<int>(
      std::ranges::count_if(particles_, [this](const Particle& p) { return IsAlive(p); }));
}

// Emits nothing itself: the empty playhead tells the next Advance to start over. A system that
// does not loop starts over even while emitting, and its earlier particles live on.
void ParticleSystem::Begin() {
  if (!IsRunning() || (loop && isEmitting_)) return;
  isEmitting_ = true;
  playhead_.reset();
}

void ParticleSystem::Advance(float delta) {
  // Moves first, so that births in this call are dated back from the end of the frame.
  clock_ += delta;
  // The dead leave from the front only: the order stays, and one that is overlooked is not drawn anyway.
  particles_.erase(particles_.begin(),
                   std::ranges::find_if(particles_, [this](const Particle& p) { return IsAlive(p); }));
  if (!isEmitting_) return;

  // Has to be worked out before playhead_ is set below. Particles still under way rule out a
  // warm-up.
  const bool isWarmingUp = !playhead_ && prewarm && loop && particles_.empty();
  if (!playhead_) lastPosition_ = Object().Position();
  const double from = playhead_.value_or(-startDelay);
  // A start delay of 0.5 begins the playhead at -0.5, and nothing is born below 0. A warm-up skips
  // the delay and adds the longest life, so a whole life's worth of births falls into this one
  // step, each with its proper age.
  playhead_ = from + delta + (isWarmingUp ? startDelay + life.max : 0);
  EmitBetween(from, *playhead_);
  isEmitting_ = loop || *playhead_ < duration;
}

void ParticleSystem::EmitBetween(double from, double to) {
  // Births are spread along the way the object came, so that a fast one leaves a trail and not clumps.
  const Vec3 position = space == Space::World ? Object().Position() : lastPosition_;
  // Leads from the present position to the previous one; in local space both are the same and it
  // is zero.
  const Vec3 wayBack = std::exchange(lastPosition_, position) - position;
  const auto emitAt = [&](double time) {
    // A birth at the end of the span has no lag, one at its start the whole way back. If no time
    // has passed, neither loop below runs, so this never divides by zero.
    Emit(to - time, wayBack * static_cast<float>((to - time) / (to - from)));
  };

  const double first = std::max(from, 0.0), last = loop ? to : std::min<double>(to, duration);
  // Births fall on whole multiples of 1 / rate, with the start of the span included and its end
  // left to the next frame, so none is lost or doubled. At a rate of 10, the span from 0.25 to
  // 0.45 gives births at 0.3 and 0.4.
  for (double index = std::ceil(first * rate); index < last * rate; ++index) emitAt(index / rate);
  for (const Burst& burst : bursts) {
    const auto cycles = [&](double time) { return (time - burst.time) / duration; };
    // Counts the repeats due in the span: a burst at 0.2 with a duration of 1 fires once between
    // 0.9 and 1.3, in cycle 1 at 1.2.
    for (double cycle = std::ceil(cycles(first)); cycle < cycles(last); ++cycle) {
      for (int i = 0; i < burst.count; ++i) emitAt(burst.time + cycle * duration);
    }
  }
}

void ParticleSystem::Emit(double age, Vec3 lag) {
  Particle particle{
      .birth = clock_ - age, .life = life.Pick(CosmeticRandom()), .seed = CosmeticRandom().Bits()};
  if (space == Space::World) {
    // Keeps the object's place as it is now; the lag then shifts the translation column back to
    // where the object was at the birth.
    particle.frame = Object().WorldMatrix();
    particle.frame[3] += lag;
  }
  particles_.push_back(particle);
}

}  // namespace edgewise

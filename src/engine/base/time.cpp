/*
 * Keeps the frame clocks in one engine-local record. BeginFrame measures the real time since the
 * last reading, scales it into game time and adds that to the physics debt; NextPhysicsStep then
 * pays the debt off in fixed steps until it returns false.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/engine.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

double ReadClock() {
  return Engine::Current().Platform().clock->Seconds();
}

struct Clocks {
  double startup = ReadClock();
  double lastFrame = startup;
  double now = 0, realNow = 0, physicsDebt = 0;
  float delta = 0, realDelta = 0, scale = 1;
  bool inPhysicsStep = false;
  std::int64_t frame = 0;
};

Clocks& State() {
  return Engine::Local<Clocks>();
}

}  // namespace

float Time::Delta() {
  const Clocks& clocks = State();
  return clocks.inPhysicsStep ? kPhysicsStep : clocks.delta;
}

float Time::RealDelta() {
  return State().realDelta;
}

double Time::Now() {
  return State().now;
}

double Time::RealNow() {
  return State().realNow;
}

double Time::SinceStartup() {
  // Read first, because the first use of the state is what reads the startup time; the other order
  // could give a negative result.
  const double startup = State().startup;
  return ReadClock() - startup;
}

std::int64_t Time::Frame() {
  return State().frame;
}

float Time::PhysicsLag() {
  return static_cast<float>((State().physicsDebt + kTolerance) / kPhysicsStep);
}

float Time::Scale() {
  return State().scale;
}

void Time::SetScale(float scale) {
  State().scale = std::max(scale, 0.f);
}

void Time::BeginFrame() {
  Clocks& clocks = State();
  // The clamp also turns a clock that ran backwards into a frame of no length.
  clocks.realDelta = std::clamp(static_cast<float>(ReadClock() - clocks.lastFrame), 0.f, kLongestFrame);
  clocks.delta = clocks.realDelta * clocks.scale;
  clocks.realNow += clocks.realDelta;
  clocks.now += clocks.delta;
  // Capped again after scaling: a 0.2 second frame at scale 5 is 1 second of game time but adds
  // only 0.2, or ten steps.
  clocks.physicsDebt += std::min(clocks.delta, kLongestFrame);
  ++clocks.frame;
  Skip();
}

bool Time::NextPhysicsStep() {
  Clocks& clocks = State();
  // The tolerance lets a debt of 0.01995 count as a full step, which leaves the debt slightly
  // below zero; PhysicsLag adds the same tolerance back.
  clocks.inPhysicsStep = clocks.physicsDebt + kTolerance >= kPhysicsStep;
  if (clocks.inPhysicsStep) clocks.physicsDebt -= kPhysicsStep;
  return clocks.inPhysicsStep;
}

void Time::Skip() {
  State().lastFrame = ReadClock();
}

}  // namespace edgewise

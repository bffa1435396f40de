/*
 * Turns the state of the shared Environment into the sky and sunlight that a Lighting holds.
 * Lights join its roster when enabled and leave it when disabled, and a SceneEnvironment writes
 * its fields over the shared ones. Lighting::Current picks the sun and works out the sky anew at
 * each call.
 */
#include "engine/render/environment.h"

#include "engine/render/lighting.h"
#include "engine/scene/register.h"

namespace edgewise {
namespace {

/// For a scene without a light: high up, to the left of a camera that looks along +z and behind it.
constexpr Vec3 kDefaultToSun{-0.45f, 0.75f, -0.485f};

SkyLook Tinted(SkyLook sky, Color tint) {
  constexpr float kShareAtZenith = 0.45f;
  const auto add = [&](Color& color, float share) {
    // The tint's alpha is zeroed so that the color keeps its own, and the sum stops at 1: a red of
    // 0.8 with a tint of 0.5 comes to 0.8 + 0.5 * 0.45 = 1.025 at the zenith, so 1.
    color = Color::FromVec4(glm::min(color.ToVec4() + tint.WithAlpha(0).ToVec4() * share, 1.f));
  };
  add(sky.horizon, 1);
  add(sky.zenith, kShareAtZenith);
  if (sky.nadir) add(*sky.nadir, kShareAtZenith);
  return sky;
}

SkyLook Blended(const SkyLook& from, const SkyLook& to, float t) {
  // Optional fields cannot be mixed by the loop below, so they come whole from the nearer look; at
  // exactly 0.5 that is `to`.
  SkyLook blend = t < 0.5f ? from : to;
  ForEachField<SkyLook>([&](const char*, auto field) {
    if constexpr (!requires { (blend.*field).has_value(); }) blend.*field = Lerp(from.*field, to.*field, t);
  });
  // A look without a nadir lends its horizon instead, so a blend has a nadir even if neither look
  // does.
  blend.nadir = Lerp(from.nadir.value_or(from.horizon), to.nadir.value_or(to.horizon), t);
  return blend;
}

}  // namespace

EDGEWISE_COMPONENT(Light)
EDGEWISE_COMPONENT(SceneEnvironment)

void Light::OnEnable() {
  Environment::Current().lights_.Add(*this);
}

void Light::OnDisable() {
  Environment::Current().lights_.Remove(*this);
}

void Environment::PlaceLightProbes(std::vector<Vec3> positions) {
  probePositions_ = std::move(positions);
  probes_.clear();
}

bool Environment::SetLightProbes(std::vector<LightProbe> probes) {
  if (probes.size() != probePositions_.size()) return false;
  probes_ = std::move(probes);
  return true;
}

const LightProbe* Environment::NearestProbe(Vec3 point) const {
  // Past this check there is one probe for each position, so an index into the positions also fits
  // the probes.
  if (probes_.empty()) return nullptr;
  const auto nearest = std::ranges::min_element(
      probePositions_, {}, [&](Vec3 position) { return glm::distance(position, point); });
  return &probes_[nearest - probePositions_.begin()];
}

const Light* Environment::ActiveSun() {
  if (sun && sun->IsRunning()) return sun.Get();
  const Light* last = nullptr;
  lights_.ForEach([&](const Light& light) { last = &light; });
  return last;
}

SkyLook Environment::Look() const {
  if (!sky) return {};
  const SkyLook first = Tinted(sky->sky, sky->tint);
  return sky->secondSky ? Blended(first, *sky->secondSky, Clamp01(sky->blendCubemaps)) : first;
}

Lighting Lighting::Current() {
  Environment& environment = Environment::Current();
  const Light* sun = environment.ActiveSun();
  if (!sun) return {environment.Look(), kDefaultToSun};
  // The light travels along its forward axis, so the way to the sun is the opposite.
  return {environment.Look(), -sun->Object().Forward(), Vec3(sun->color.ToVec4()) * sun->intensity};
}

void SceneEnvironment::OnEnable() {
  Environment& environment = Environment::Current();
  environment.sky = sky;
  environment.sun = sun;
  environment.lightmaps = lightmaps;
  environment.PlaceLightProbes(probePositions);
}

}  // namespace edgewise

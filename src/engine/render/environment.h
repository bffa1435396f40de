#pragma once

#include <array>
#include <vector>

#include "engine/base/engine.h"
#include "engine/base/roster.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace edgewise {

/// Sunlight that travels along its object's +z.
class Light : public Component {
 public:
  Color color = Color::FromBytes(0xff, 0xfb, 0xf2);
  float intensity = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  EDGEWISE_FIELDS(Light, (Component), color, intensity)
};

/// Baked light for the renderers that name it. Any map may be null.
struct Lightmap {
  Asset<Texture> color;
  /// Where most of the light comes from, as (direction + 1) / 2.
  Asset<Texture> direction;
  /// Its red is how much of the sun gets through; with a mask, the sun shines on top of `color`.
  Asset<Texture> shadowMask;

  EDGEWISE_FIELDS(Lightmap, (), color, direction, shadowMask)
};

/// The light round a point as spherical harmonics: nine coefficients for red, then green, then blue,
/// of 1, y, z, x, xy, yz, 3zz - 1, xz and xx - yy.
using LightProbe = std::array<float, 27>;

/// The sky and the light of the world. Loading a scene leaves it as it is, until that scene sets it.
class Environment {
 public:
  static Environment& Current() { return Engine::Local<Environment>(); }

  /// Brings fog and ambient light with it. Null is a clear day.
  Asset<Material> sky;
  /// When this is empty or not running, the light enabled last is the sun.
  Ref<Light> sun;
  std::vector<Lightmap> lightmaps;

  /// Where the scene's probes stand. Forgets their light.
  void PlaceLightProbes(std::vector<Vec3> positions);
  /// The nearest probe gives a renderer without a lightmap its ambient light. False, and nothing
  /// changes, unless there is one for each place.
  bool SetLightProbes(std::vector<LightProbe> probes);
  const LightProbe* NearestProbe(Vec3 point) const;

  /// May be null.
  const Light* ActiveSun();
  /// The sky's material with its tint and its second sky worked in.
  SkyLook Look() const;

 private:
  friend class Light;

  Roster<Light> lights_;
  std::vector<Vec3> probePositions_;
  std::vector<LightProbe> probes_;
};

/// Sets the environment from a scene, whenever it is enabled.
class SceneEnvironment : public Component {
 public:
  Asset<Material> sky;
  Ref<Light> sun;
  std::vector<Lightmap> lightmaps;
  std::vector<Vec3> probePositions;

 protected:
  void OnEnable() override;

  EDGEWISE_FIELDS(SceneEnvironment, (Component), sky, sun, lightmaps, probePositions)
};

}  // namespace edgewise

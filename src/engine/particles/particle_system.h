#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat4x3.hpp>

#include "engine/particles/emitter_shape.h"
#include "engine/particles/ranges.h"
#include "engine/render/renderer.h"

namespace edgewise {

class QuadBatch;

/// Emits and draws particles of one picture; an effect is a tree of these (docs/effects.md has the keys).
/// A particle is only a time of birth and a seed: where it is and how it looks is worked out when it is
/// drawn, so a system that nobody sees costs next to nothing. Disabling it stops and clears it.
class ParticleSystem : public Renderer {
 public:
  enum class Facing {
    Camera,
    Stretched,  ///< Toward the camera, with the picture's right side leading.
    Ground,     ///< Level, whichever way its object is turned.
    Object      ///< In its object's xy plane.
  };
  EDGEWISE_NESTED_ENUM(Facing, Camera, Stretched, Ground, Object)
  /// Whether particles move with their object, or stay where it left them.
  enum class Space { Local, World };
  EDGEWISE_NESTED_ENUM(Space, Local, World)

  struct Burst {
    float time = 0;
    int count = 1;

    EDGEWISE_FIELDS(Burst, (), time, count)
  };

  /// Multiplies the colour of every particle, those under way included.
  Color startColor;
  /// Takes it out of the cameras' pictures, for the interface to draw with AppendToCanvas.
  bool onCanvas = false;

  // These five include the systems on the active objects below.

  /// Starts from the beginning; a loop that is emitting goes on as it was. The first particles come late
  /// in the frame, so the object may still be moved after this.
  void Play();
  /// Stops emitting; the particles under way live on.
  void Stop();
  /// Removes the particles under way.
  void Clear();
  /// Stop, Clear and Play.
  void Restart();
  /// True while it emits or has particles under way.
  bool IsPlaying() const;
  /// What each particle shows; null is a plain square.
  const Asset<Texture>& Picture() const { return texture; }

  bool IsEmitting() const { return isEmitting_; }
  int ParticleCount() const;

  /// Adds its own particles, flat and seen along +z; they move with their object whatever its `space`.
  /// `objectToCanvas` leads from the object's space to the one that the batch expects.
  void AppendToCanvas(QuadBatch& batch, float alpha, const Mat4& objectToCanvas) const;

  Bounds WorldBounds() const override;
  void Check(const ContentNode& node) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Draw(RenderPass& pass) const override;

 private:
  class Driver;
  class Painter;

  struct Particle {
    double birth;
    float life;
    std::uint64_t seed;
    glm::mat4x3 frame;  ///< Its object's place at the birth; only for Space::World.
  };

  template <class Visit>
  void ForEachInEffect(Visit visit) const;
  void Begin();
  void Advance(float delta);
  /// Emits what is due while the time since Play runs from `from` to `to`, which is now.
  void EmitBetween(double from, double to);
  void Emit(double age, Vec3 lag);
  bool IsAlive(const Particle& particle) const { return clock_ < particle.birth + particle.life; }
  /// How far from its object a particle can show, before scaling.
  float Reach() const;

  // When.
  float duration = 1, startDelay = 0;
  bool loop = false, playOnEnable = true, prewarm = false, realTime = false;
  float rate = 0;
  std::vector<Burst> bursts;
  FloatRange life = 1;

  // Where.
  EmitterShape shape;
  Space space = Space::Local;
  FloatRange speed, orbit;
  Vec3 drift{}, sway{};
  float swayRate = 0.5f, gravity = 0, drag = 0;

  // How it looks.
  Asset<Texture> texture;
  bool additive = false, depthTest = true;
  Facing facing = Facing::Camera;
  FloatRange size = 1, rotation, spin, tumble;
  float aspect = 1, stretch = 0, towardCamera = 0, nearFade = 0;
  std::vector<Color> colors;
  LifeCurve<float> sizeOverLife, alphaOverLife;
  LifeCurve<Color> colorOverLife;

  std::vector<Particle> particles_;
  double clock_ = 0;
  /// Since Play, less the start delay. Empty until the first frame after it.
  std::optional<double> playhead_;
  Vec3 lastPosition_{};
  bool isEmitting_ = false;

  EDGEWISE_FIELDS(ParticleSystem, (Renderer), duration, startDelay, loop, playOnEnable, prewarm, realTime,
                  rate, bursts, life, shape, space, speed, orbit, drift, sway, swayRate, gravity, drag,
                  texture, additive, depthTest, onCanvas, facing, size, rotation, spin, tumble, aspect,
                  stretch, towardCamera, nearFade, startColor, colors, sizeOverLife, alphaOverLife,
                  colorOverLife)
};

}  // namespace edgewise

/*
 * Shows a planet's state through its materials and parts. Enabling it mends whatever the last use
 * left and lets it swell; Heat then drives glow and cracks from one tween, after which either Cool
 * fades the glow or Shatter swaps the body for the core and flying copies of the shards. OnCreate
 * has to find the model's nodes first, as mending already sets the glow on them.
 */
#include "minigames/beam/planet_look.h"

#include "engine/base/random.h"
#include "engine/scene/object_tweens.h"
#include "engine/scene/register.h"
#include "engine/scene/templates.h"

namespace edgewise {

EDGEWISE_COMPONENT(PlanetLook)

void PlanetLook::OnCreate() {
  whole_ = globe->FindDescendant("Whole");
  globe->ForEachInTree([this](SceneObject& node) {
    if (node.name.starts_with("Shard")) shards_.emplace_back(node);
  });
  for (const Ref<SceneObject>& shard : shards_) shard->SetActive(false);
}

void PlanetLook::OnEnable() {
  constexpr float kSwellTime = 0.8f;
  Mend();
  // The body is scaled and not the planet's own object, so this swelling does not disturb the
  // scale that the pool sets there.
  body->SetLocalScale(0);
  ScaleTo(*body, 1, kSwellTime);
}

void PlanetLook::Mend() {
  // Comes first, or a heating or cooling still under way would write its glow over the reset
  // values.
  KillTweens(this);
  body->SetActive(true);
  core->SetActive(false);
  SetGlow(0);
  SetCracks(0);
}

void PlanetLook::SetGlow(float share) {
  glowShare_ = share;
  for (const Ref<MeshRenderer>& surface : whole_->GetAllInChildren<MeshRenderer>())
    surface->OwnMaterial().emission = Lerp(kBlack, glow, share);
}

void PlanetLook::SetCracks(float share) {
  cracks->SetEnabled(share > 0);
  if (share <= 0) return;
  // Squeezes the picture toward its top edge.
  Material& shell = cracks->OwnMaterial();
  // At a share of 0.25 the tiling is 4 and the offset -3: height 1 still reads the picture's top
  // and height 0.75 its bottom, so the picture fills the top quarter. The return above keeps zero
  // out of the division.
  shell.tiling.y = 1 / share;
  shell.offset.y = 1 - shell.tiling.y;
}

void PlanetLook::Heat(float seconds) {
  const auto setHeat = [this](float share) {
    SetGlow(share * share);
    SetCracks(share);
  };
  // A burn of 1 second with a heatTime of 2.5 ends at a share of 0.4, which gives cracks of 0.4
  // and a glow of 0.16. Real time keeps it in step with the wait in BurnPlanet.
  TweenValue(this, 0.f, Clamp01(seconds / heatTime), seconds, setHeat).RealTime();
}

void PlanetLook::Cool() {
  constexpr float kCoolTime = 2;
  KillTweens(this);
  // Starts from the glow last set, so a planet that was only partly heated does not flash brighter
  // first.
  TweenValue(this, glowShare_, 0.f, kCoolTime, [this](float share) { SetGlow(share); });
}

void PlanetLook::Shatter() {
  for (const Ref<SceneObject>& shard : shards_) Fling(*shard);
  body->SetActive(false);
  core->SetActive(true);
}

void PlanetLook::Fling(SceneObject& shard) const {
  constexpr float kTumble = 200;
  SceneObject& piece = Instantiate(shard, shard.Parent());
  // Moves the copy out beside the planet, so that hiding the body or the planet does not hide it.
  piece.SetParent(Object().Parent());
  piece.SetActive(true);
  const Vec3 middle = Object().Position();
  // A shard 2 units from the middle ends 9 units from it at the default spread of 4.5.
  MoveTo(piece, middle + (piece.Position() - middle) * shardSpread, shardTime);
  LocalRotateBy(piece, CosmeticRandom().OnUnitSphere() * kTumble, shardTime);
  ScaleTo(piece, 0, shardTime).SetEase(Ease::InQuad).OnComplete(piece, [&piece] { piece.Destroy(); });
}

}  // namespace edgewise

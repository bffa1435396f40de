#pragma once

#include "engine/render/camera.h"
#include "engine/render/world_text.h"

namespace edgewise {

/// A pooled text that pops out of a hit, arcs away and fades. It says what its template says.
class DamageUI final : public Component {
 public:
  void RunAnim(Vec3 position, float direction, Vec3 scale, bool isCrittcal);

  Ref<Camera> mainCamera;
  float timeLife = 3;
  Ref<WorldText> dameTM;

 private:
  void OnCreate() override { mainCamera = Camera::Main(); }
  void OnLateUpdate() override;
  void PopAndFade();
  void ArcAway(Vec3 from);
  Tween Fade(float from, float to, float duration);
  void SetAlpha(float alpha);

  EDGEWISE_FIELDS(DamageUI, (Component), mainCamera, timeLife, dameTM)
};

}  // namespace edgewise

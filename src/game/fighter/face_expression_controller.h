#pragma once

#include <map>
#include <vector>

#include "engine/animation/animator.h"
#include "game/config/fighter_config.h"

namespace edgewise {

/// Plays an animated face. The letters of each clip's name say which expression it is: "angry_2" is Angry.
class FaceExpressionController final : public Component {
 public:
  /// One of that expression's clips; without any it is a fault.
  void DoFaceExpress(FaceExpression expression);

 private:
  void OnCreate() override;

  Ref<Animator> animator;
  std::vector<Asset<AnimationClip>> allRuntimeClip;
  std::map<FaceExpression, std::vector<Asset<AnimationClip>>> clipMapping;

  EDGEWISE_FIELDS(FaceExpressionController, (Component))
};

}  // namespace edgewise

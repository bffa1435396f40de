#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace edgewise {

/// Keeps its object at the weighted middle of several others, for a virtual camera to follow or look at.
/// Destroyed members and those without weight do not count; with none left it stays where it is.
class TargetGroup : public Component {
 public:
  struct Member {
    Ref<SceneObject> target;
    float weight = 1;
    float radius = 0;

    EDGEWISE_FIELDS(Member, (), target, weight, radius)
  };

  std::vector<Member> targets;

  void AddMember(Ref<SceneObject> target, float weight, float radius) {
    targets.push_back({target, weight, radius});
  }
  /// Of the ball around its object that holds every member.
  float Radius() const { return radius_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class CameraRig;
  void Update();

  float radius_ = 0;

  EDGEWISE_FIELDS(TargetGroup, (Component), targets)
};

}  // namespace edgewise

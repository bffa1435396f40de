/*
 * Connects the controller's slots to scene objects and writes poses to them. Slots, nodes and both
 * pose arrays run in parallel, so one index means the same property throughout. Binding happens on
 * first use and lasts until the controller changes.
 */
#include "engine/animation/animator.h"

namespace edgewise {
namespace {

using Property = ClipChannel::Property;

// The order must match the values of Property, by which Bind picks an element.
std::array<Vec4, 3> PlaceOf(const SceneObject& node) {
  const Quat q = node.LocalRotation();
  return {Vec4(node.LocalPosition(), 0), Vec4(q.x, q.y, q.z, q.w), Vec4(node.LocalScale(), 0)};
}

}  // namespace

// A model need not have every node that the clips move.
void Animator::Bind() {
  if (!nodes_.empty()) return;
  rest_.clear();
  for (const AnimatorController::Slot& slot : controller->slots) {
    const Ref<SceneObject> node = nodes_.emplace_back(Object().FindDescendant(slot.node));
    const int property = static_cast<int>(slot.property);
    // try_emplace keeps the place recorded first, so binding again on a posed model does not take
    // its current pose for its rest. A missing node still gets an entry, to keep the indices
    // aligned.
    rest_.push_back(node ? restPose.try_emplace(slot.node, PlaceOf(*node)).first->second[property] : Vec4(0));
  }
  pose_ = rest_;
}

void Animator::ApplyPose() {
  EnsureStarted();
  Bind();
  // Oldest first, because each playback is mixed over what the earlier ones left.
  for (const Playback& playback : playbacks_) playback.AddTo(pose_, rest_, *controller);
  WritePose(pose_);
}

void Animator::WritePose(std::span<const Vec4> pose) {
  for (std::size_t slot = 0; slot < nodes_.size(); ++slot) {
    SceneObject* node = nodes_[slot].Get();
    if (!node) continue;
    const Vec4 value = pose[slot];
    switch (controller->slots[slot].property) {
      case Property::Position: node->SetLocalPosition(value); break;
      case Property::Rotation: node->SetLocalRotation(Quat(value.w, value.x, value.y, value.z)); break;
      case Property::Scale: node->SetLocalScale(Vec3(value)); break;
    }
  }
}

// Requires a root slot. The travel is in the space of the root's parent; the zero w turns and
// scales it without adding that parent's position.
void Animator::MoveObject(Vec3 travel) {
  Bind();
  if (const Ref<SceneObject> root = nodes_[*controller->rootSlot]; root && root->Parent())
    Object().Translate(root->Parent()->WorldMatrix() * Vec4(travel, 0));
}

}  // namespace edgewise

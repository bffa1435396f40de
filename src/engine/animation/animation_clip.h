#pragma once

#include <span>
#include <string>

#include "engine/render/model.h"

namespace edgewise {

/// One clip of a model file. It moves nodes by name, so it serves any model that has those nodes.
class AnimationClip {
 public:
  /// By file and name: "models/fighters/moves.glb#Idle".
  static Asset<AnimationClip> Load(const std::string& name);
  AnimationClip(Asset<Model> model, const ModelClip& clip) : model_(std::move(model)), clip_(&clip) {}

  /// Also the name of its state in a controller.
  const std::string& Name() const { return clip_->name; }
  /// In seconds.
  float Length() const { return clip_->length; }
  bool Loops() const { return clip_->loop; }
  std::span<const ClipEvent> Events() const { return clip_->events; }
  std::span<const ClipChannel> Channels() const { return clip_->channels; }

 private:
  Asset<Model> model_;
  const ModelClip* clip_;
};

/// A channel's value at a time in seconds, held before its first key and after its last. A rotation is not
/// normalised.
Vec4 Sample(const ClipChannel& channel, float time);

/// Blends two values of a property; rotations the shorter way, and without normalising.
inline Vec4 Mix(ClipChannel::Property property, Vec4 from, Vec4 to, float t) {
  if (property == ClipChannel::Property::Rotation && glm::dot(from, to) < 0) to = -to;
  return Lerp(from, to, t);
}

}  // namespace edgewise

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/state_behaviour.h"

namespace edgewise {

/// The number that stands for a parameter's name.
constexpr int AnimatorHash(std::string_view name) {
  std::uint32_t hash = 2166136261u;
  for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return static_cast<int>(hash);
}

/// The states that an Animator can be in and the rules that lead from one to another, shared by all who
/// use them. docs/animation.md describes the file. Only `clips` and `FindClip` concern game code.
struct AnimatorController {
  struct Parameter {
    enum class Kind { Trigger, Bool, Int, Float };
    EDGEWISE_NESTED_ENUM(Kind, Trigger, Bool, Int, Float)

    std::string name;
    int hash = 0;
    Kind kind = Kind::Trigger;
  };

  /// One property of one node that some clip moves. A pose holds a value for each.
  struct Slot {
    std::string node;
    ClipChannel::Property property;

    bool operator==(const Slot&) const = default;
  };

  /// A clip as a state plays it.
  struct Motion {
    Asset<AnimationClip> clip;
    std::vector<const ClipChannel*> channels;  ///< By slot; null where the clip leaves the node at rest.
    float threshold = 0;                       ///< In a blend, the value at which it plays alone.
  };

  struct State {
    std::string name;
    std::vector<Motion> motions;  ///< By threshold.
    bool loops = false;
    float speed = 1;
    std::optional<int> blendParameter;
    float blendDamping = 0;
    std::vector<int> behaviours;
    std::vector<int> transitions;  ///< In the order in which they are tried.
  };

  struct Condition {
    enum class Test { Is, Not, Above, Below };
    EDGEWISE_NESTED_ENUM(Test, Is, Not, Above, Below)

    int parameter = 0;
    Test test = Test::Is;
    double value = 1;

    bool Holds(double actual) const;
  };

  struct Transition {
    int to = 0;
    std::vector<Condition> conditions;
    std::optional<float> exitTime;  ///< In passes of the state that it leaves.
    float duration = 0;             ///< In seconds.
  };

  /// Reads animators/<name>.json.
  static Asset<AnimatorController> Load(const std::string& name);
  static Asset<AnimatorController> Read(const ContentNode& node);

  /// Null when none has that name.
  Asset<AnimationClip> FindClip(std::string_view clipName) const;
  std::optional<int> FindState(std::string_view stateName) const;
  std::optional<int> FindParameter(int hash) const;

  /// Every clip of its files, in their order.
  std::vector<Asset<AnimationClip>> clips;

  std::vector<Parameter> parameters;
  std::vector<Slot> slots;
  std::optional<int> rootSlot;  ///< The position of the joint "Root".
  std::vector<State> states;
  int defaultState = 0;
  std::vector<Transition> transitions;
  std::vector<BehaviourMaker> behaviours;
};

}  // namespace edgewise

/*
 * Builds a controller from its JSON description and answers lookups by name or hash. The reader
 * fills the controller in a fixed order, because later sections refer to earlier ones by index:
 * parameters and clips first, then states, then the default state and the transitions. Clips also
 * determine the slots, the shared layout by which motions and poses are indexed. A name that
 * cannot be resolved is reported against the content node where it was used.
 */
#include "engine/animation/animator_controller.h"

namespace edgewise {
namespace {

using Controller = AnimatorController;

constexpr std::string_view kRootJoint = "Root";

// Searches from the front, so the first match wins where several elements are equal.
template <class List, class Value, class Projection = std::identity>
std::optional<int> IndexOf(const List& list, const Value& value, Projection projection = {}) {
  const auto found = std::ranges::find(list, value, projection);
  return found == list.end() ? std::nullopt : std::optional<int>(found - list.begin());
}

/// A value that is understood only once the rest of the file is known.
struct Later {
  std::optional<ContentNode> node;

  friend void ReadValue(const ContentNode& node, Later& later) { later.node = node; }
  auto Members() const { return node ? node->Members() : decltype(node->Members()){}; }
  std::vector<ContentNode> OneOrMore() const {
    return !node ? std::vector<ContentNode>{} : node->IsArray() ? node->Items() : std::vector{*node};
  }
};

struct BlendEntry {
  Later parameter, clips;
  float damping = 0.3f;

  EDGEWISE_FIELDS(BlendEntry, (), parameter, clips, damping)
};

struct StateEntry {
  Later clip, blend, behaviours;
  std::optional<bool> loop;
  float speed = 1;

  EDGEWISE_FIELDS(StateEntry, (), clip, blend, behaviours, loop, speed)
};

struct TransitionEntry {
  Later from, to, when;
  std::optional<float> exitTime;
  float duration = 0.1f;

  EDGEWISE_FIELDS(TransitionEntry, (), from, to, when, exitTime, duration)
};

struct ControllerFile {
  Later files, defaultState, states, transitions, behaviours;
  std::map<std::string, Controller::Parameter::Kind> parameters;

  EDGEWISE_FIELDS(ControllerFile, (), files, defaultState, parameters, states, transitions, behaviours)
};

// Parameters, clips, states and behaviours are linked by index, so entries may be appended or
// replaced in place while reading, but must not be reordered.
class ControllerReader {
 public:
  explicit ControllerReader(Controller& controller) : made_(controller) {}

  void Read(const ContentNode& node) {
    const auto file = ReadAs<ControllerFile>(node);
    for (const auto& [name, kind] : file.parameters)
      made_.parameters.push_back({name, AnimatorHash(name), kind});
    for (const ContentNode& path : file.files.OneOrMore()) AddClips(path);
    // Slots are complete only after the clips are added. Without a position channel for the root
    // joint this stays empty, and root motion is skipped.
    made_.rootSlot =
        IndexOf(made_.slots, Controller::Slot{std::string(kRootJoint), ClipChannel::Property::Position});
    // Each clip is a state by itself under its own name, so a file need not list plain states.
    for (const auto& clip : made_.clips)
      made_.states.push_back({clip->Name(), {MotionOf(clip)}, clip->Loops()});
    for (const auto& [name, state] : file.states.Members()) ReadState(name, state);
    // Runs after all states exist, and appends, so a state's own behaviours are called before
    // these shared ones.
    for (const int behaviour : ReadBehaviours(file.behaviours)) {
      for (Controller::State& state : made_.states) state.behaviours.push_back(behaviour);
    }
    made_.defaultState = StateNamed(node["defaultState"]);
    for (const ContentNode& transition : file.transitions.OneOrMore()) ReadTransition(transition);
  }

 private:
  void AddClips(const ContentNode& path) {
    for (const ModelClip& clip : ReadAs<Asset<Model>>(path)->clips) {
      // States and blends refer to clips by name alone, so a name must be unique across all the
      // files.
      if (made_.FindClip(clip.name)) path.Fail("a second clip is named \"" + clip.name + "\"");
      made_.clips.push_back(LoadAsset<AnimationClip>(path.AsString() + "#" + clip.name));
      for (const ClipChannel& channel : clip.channels) {
        const Controller::Slot slot{channel.node, channel.property};
        // Several clips usually move the same property of a node; they share one slot.
        if (!IndexOf(made_.slots, slot)) made_.slots.push_back(slot);
      }
    }
  }

  // Needs the full slot list, since the channel table is sized by it and each channel's slot is
  // looked up without a check. The channel pointers lead into the clip, which the motion keeps
  // alive.
  Controller::Motion MotionOf(const Asset<AnimationClip>& clip, float threshold = 0) const {
    Controller::Motion motion{clip, std::vector<const ClipChannel*>(made_.slots.size()), threshold};
    for (const ClipChannel& channel : clip->Channels())
      motion.channels[*IndexOf(made_.slots, Controller::Slot{channel.node, channel.property})] = &channel;
    return motion;
  }

  Asset<AnimationClip> ClipNamed(std::string_view name, const ContentNode& place) const {
    Asset<AnimationClip> clip = made_.FindClip(name);
    if (!clip) place.Fail("the files have no clip \"" + std::string(name) + "\"");
    return clip;
  }

  int StateNamed(const ContentNode& name) const {
    const std::optional<int> state = made_.FindState(name.AsString());
    if (!state) name.Expected("the name of a state");
    return *state;
  }

  int ParameterNamed(std::string_view name, const ContentNode& place) const {
    const std::optional<int> parameter = made_.FindParameter(AnimatorHash(name));
    if (!parameter) place.Fail("there is no parameter \"" + std::string(name) + "\"");
    return *parameter;
  }

  void ReadState(std::string_view name, const ContentNode& node) {
    // A bare string is short for a state that only names its clip. In the long form, a state with
    // neither clip nor blend plays the clip that has the state's own name.
    const auto entry = node.IsString() ? StateEntry{.clip = {node}} : ReadAs<StateEntry>(node);
    // The length of a state is divided by its speed, so zero cannot be allowed.
    if (entry.speed <= 0) node["speed"].Expected("a speed above 0");
    Controller::State state{
        .name = std::string(name), .speed = entry.speed, .behaviours = ReadBehaviours(entry.behaviours)};
    if (entry.blend.node) {
      ReadBlend(*entry.blend.node, state);
    } else {
      state.motions = {MotionOf(ClipNamed(entry.clip.node ? entry.clip.node->AsString() : state.name, node))};
    }
    // A blend without its own setting follows the clip with the lowest threshold, since the
    // motions are sorted by now.
    state.loops = entry.loop.value_or(state.motions.front().clip->Loops());
    // A state named like a clip takes the place of the one made for that clip and keeps its index;
    // any other is added at the end.
    const std::optional<int> replaced = made_.FindState(name);
    (replaced ? made_.states[*replaced] : made_.states.emplace_back()) = std::move(state);
  }

  void ReadBlend(const ContentNode& node, Controller::State& state) const {
    state.blendDamping = ReadAs<BlendEntry>(node).damping;
    state.blendParameter = ParameterNamed(node["parameter"].AsString(), node["parameter"]);
    for (const auto& [clip, threshold] : node["clips"].Members())
      state.motions.push_back(MotionOf(ClipNamed(clip, threshold), threshold.AsFloat()));
    // Playback takes the first or last motion without checking that there is one.
    if (state.motions.empty()) node["clips"].Expected("at least one clip");
    // Playback finds the neighbours of a blend value by binary search, which needs ascending
    // thresholds.
    std::ranges::stable_sort(state.motions, {}, &Controller::Motion::threshold);
  }

  // Stores the makers in the controller and returns their indices. The controller is shared, so
  // each animator makes its own instances from them when they are first needed.
  std::vector<int> ReadBehaviours(const Later& behaviours) {
    std::vector<int> added;
    for (const auto& [kind, fields] : behaviours.Members()) {
      added.push_back(static_cast<int>(made_.behaviours.size()));
      made_.behaviours.push_back(ReadStateBehaviour(kind, fields));
    }
    return added;
  }

  void ReadTransition(const ContentNode& node) {
    const auto entry = ReadAs<TransitionEntry>(node);
    Controller::Transition transition{StateNamed(node["to"]), {}, entry.exitTime, entry.duration};
    for (const auto& [name, test] : entry.when.Members())
      ReadConditions(ParameterNamed(name, test), test, transition);
    // Without this, a transition that has neither conditions nor an exit time would be taken at
    // once; now it waits for the end of the first pass.
    if (transition.conditions.empty() && !transition.exitTime) transition.exitTime = 1;

    // The index is that of the element pushed at the end of this method. States hold it in file
    // order, which settles ties between transitions due at the same moment.
    const int index = static_cast<int>(made_.transitions.size());
    for (const ContentNode& from : entry.from.OneOrMore())
      made_.states[StateNamed(from)].transitions.push_back(index);
    // Leaving out "from" means from anywhere. This must precede the move below, as it still reads
    // the conditions.
    if (!entry.from.node) AddToEveryState(index, transition);
    made_.transitions.push_back(std::move(transition));
  }

  // Only a trigger is used up; any other condition would restart the state in every frame.
  void AddToEveryState(int index, const Controller::Transition& transition) {
    const bool mayRestart =
        std::ranges::any_of(transition.conditions, [this](const Controller::Condition& condition) {
          return made_.parameters[condition.parameter].kind == Controller::Parameter::Kind::Trigger;
        });
    // With four states and a target of 2, a transition on a Bool is added to 0, 1 and 3; one that
    // also needs a trigger is added to 2 as well.
    for (int state = 0; state < std::ssize(made_.states); ++state) {
      if (mayRestart || state != transition.to) made_.states[state].transitions.push_back(index);
    }
  }

  // A plain value is a test for equality, with true as 1 and false as 0. An object can hold
  // several tests, and all must pass: Above 1 and Below 3 accepts 2 but neither 1 nor 3.
  static void ReadConditions(int parameter, const ContentNode& node, Controller::Transition& transition) {
    using Tests = std::map<Controller::Condition::Test, double>;
    const Tests tests =
        node.IsObject()
            ? ReadAs<Tests>(node)
            : Tests{{Controller::Condition::Test::Is, node.IsBool() ? node.AsBool() : node.AsDouble()}};
    for (const auto& [test, value] : tests) transition.conditions.push_back({parameter, test, value});
  }

  Controller& made_;
};

}  // namespace

bool AnimatorController::Condition::Holds(double actual) const {
  switch (test) {
    // Equality is exact, which suits triggers, bools and whole numbers better than a float that
    // changes gradually.
    case Test::Is: return actual == value;
    case Test::Not: return actual != value;
    case Test::Above: return actual > value;
    case Test::Below: return actual < value;
  }
  return false;
}

Asset<AnimatorController> AnimatorController::Load(const std::string& name) {
  return Read(ReadContentJson("animators/" + name + ".json").Root());
}

Asset<AnimatorController> AnimatorController::Read(const ContentNode& node) {
  auto controller = std::make_shared<AnimatorController>();
  ControllerReader(*controller).Read(node);
  return controller;
}

Asset<AnimationClip> AnimatorController::FindClip(std::string_view clipName) const {
  const std::optional<int> index = IndexOf(clips, clipName, &AnimationClip::Name);
  return index ? clips[*index] : nullptr;
}

std::optional<int> AnimatorController::FindState(std::string_view stateName) const {
  return IndexOf(states, stateName, &State::name);
}

std::optional<int> AnimatorController::FindParameter(int hash) const {
  return IndexOf(parameters, hash, &Parameter::hash);
}

}  // namespace edgewise

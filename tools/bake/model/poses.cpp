/*
 * Reads chains and named poses and lays poses over one another. The constructor adds the chains
 * first, because a pose holds one goal slot for each, then stores all the poses and tries each of
 * them once. Overlay starts from a pose, usually Rest, and changes it in place: names and lists
 * lead to further calls, and the members of an object go to SetGoal or SetJoint. What a layer
 * doesn't mention keeps the value of the layers below.
 */
#include "bake/model/poses.h"

#include <algorithm>

#include "bake/model/rig.h"

namespace edgewise::bake::model {
namespace {

constexpr int kMaxDepth = 40;

}  // namespace

PoseBook::PoseBook(const Document& document, const Model& model)
    : model_(model), rest_(model.Place(model.RestPose())) {
  for (const auto& [name, chain] : document.Section("chains")) {
    chain.Allow("end bend aim edge space sole mirror");
    AddChain(name, chain, false);
    if (chain["mirror"].Flag(false)) AddChain(OtherSide(name), chain, true);
  }
  // All poses are stored before any is checked, since they may extend one another in either
  // direction. The trial run makes a faulty pose fail here even if nothing uses it.
  for (const auto& [name, pose] : document.Section("poses")) poses_[name] = pose;
  for (const auto& [name, source] : poses_) {
    Pose checked = Rest();
    Overlay(source, checked);
  }
}

void PoseBook::AddChain(const std::string& name, const Value& source, bool mirrored) {
  // Poses name chains and nodes in the same way, so one name must not mean both.
  if (model_.Find(name) >= 0 || FindChain(name) >= 0) source.Fail("the name \"" + name + "\" is taken");
  const auto side = [&](vec3 point) { return mirrored ? MirrorPoint(point) : point; };
  Chain chain{name};
  chain.end = FindNode(model_, source["end"], mirrored);
  chain.middle = model_.nodes[chain.end].parent;
  chain.upper = chain.middle < 0 ? -1 : model_.nodes[chain.middle].parent;
  // Parents have lower indices than their children and the upper joint can't be node 0, so the
  // shortest valid chain is 1, 2, 3. A missing middle joint gives -1 above, which ends up here
  // too.
  if (chain.upper < 1 || chain.end >= model_.jointCount) {
    source["end"].Fail("expected a joint with two more between it and \"Root\"");
  }
  chain.bend = side(source["bend"].Vec3());
  chain.tool = Facing(side(source["aim"].Vec3({0, 0, 1})), side(source["edge"].Vec3({0, -1, 0})));
  if (source["space"]) chain.space = FindNode(model_, source["space"], mirrored);
  for (const Value& point : source["sole"].Items()) chain.sole.push_back(side(point.Vec3()));
  chains_.push_back(chain);
}

int PoseBook::FindChain(const std::string& name) const {
  const auto found = std::ranges::find(chains_, name, &Chain::name);
  return found == chains_.end() ? -1 : int(found - chains_.begin());
}

Pose PoseBook::Rest() const {
  return {std::vector<JointPose>(model_.nodes.size()), std::vector<std::optional<Goal>>(chains_.size())};
}

void PoseBook::Overlay(const Value& source, Pose& pose, int depth) const {
  if (depth > kMaxDepth) source.Fail("this pose extends itself");
  if (source.IsList()) {
    for (const Value& layer : source.Items()) Overlay(layer, pose, depth + 1);
    return;
  }
  if (source.IsText()) {
    const auto found = poses_.find(source.Text());
    if (found == poses_.end()) source.Fail("there is no pose \"" + source.Text() + "\"");
    return Overlay(found->second, pose, depth + 1);
  }
  // The order matters: "extends" is laid down first, "mirror" then turns over everything gathered
  // so far, including layers from before this one, and the object's own settings are applied last,
  // unmirrored.
  if (source["extends"]) Overlay(source["extends"], pose, depth + 1);
  if (source["mirror"].Flag(false)) pose = Mirrored(pose);
  for (const auto& [name, setting] : source.Members()) {
    if (const int chain = FindChain(name); chain >= 0) {
      SetGoal(chains_[chain], setting, pose.goals[chain]);
    } else if (const int node = model_.Find(name); node >= 0) {
      SetJoint(node, setting, pose.joints[node]);
    } else if (name != "extends" && name != "mirror") {
      setting.Fail("there is no joint, node or chain of this name");
    }
  }
}

void PoseBook::SetJoint(int node, const Value& source, JointPose& joint) const {
  if (!source.IsObject()) {
    // A bare vector sets only the angles; the move and scale of lower layers stay.
    joint.angles = source.Vec3();
    return;
  }
  source.Allow("rotate move scale");
  const int parent = model_.nodes[node].parent;
  // Node 0 has parent -1 and its children have parent 0, so these pass the test for "move". Nodes
  // that aren't joints may move and scale freely.
  if (node < model_.jointCount && ((source["move"] && parent > 0) || source["scale"])) {
    source.Fail(
        "this would change a bone's length: only \"Root\" and its children move, and no joint scales");
  }
  joint = {source["rotate"].Vec3(joint.angles), source["move"].Vec3(joint.move),
           source["scale"].Vec3(joint.scale)};
}

void PoseBook::SetGoal(const Chain& chain, const Value& source, std::optional<Goal>& goal) const {
  // An empty value takes the goal away, and the chain follows its joints' angles again.
  if (!source) return goal.reset();
  // A first goal starts where the chain's end is at rest, so "move" alone shifts it from there.
  if (!goal) goal = Goal{rest_[chain.end][3], chain.space};
  if (!source.IsObject()) {
    goal->at = source.Vec3();
    return;
  }
  source.Allow("at move bend rotate aim edge space on");
  if (const Value space = source["space"]) {
    goal->space = space.Text() == "model" ? -1 : FindNode(model_, space);
    goal->fromNode = false;
  }
  // Starts a new goal at the node itself, dropping the bend, directions and space set so far, so
  // it has to come before the other settings are read.
  if (source["on"]) goal = Goal{vec3(0), FindNode(model_, source["on"]), true};
  // Moves add up over layers: from a height of 1, two layers that each move by 0.1 end at 1.2.
  goal->at = source["at"].Vec3(goal->at) + source["move"].Vec3(vec3(0));
  if (source["bend"]) goal->bend = source["bend"].Vec3();
  // Angles and an aim exclude each other, and "aim" wins where one layer has both. "edge" is read
  // last because either of them clears it.
  if (source["rotate"]) {
    goal->angles = source["rotate"].Vec3();
    goal->aim = goal->edge = std::nullopt;
  }
  if (source["aim"]) {
    goal->aim = source["aim"].Vec3();
    goal->angles = goal->edge = std::nullopt;
  }
  if (source["edge"]) goal->edge = source["edge"].Vec3();
}

int PoseBook::Twin(int node) const {
  const int twin = node < 0 ? -1 : model_.Find(OtherSide(model_.nodes[node].name));
  // A node without a counterpart is its own twin, and -1 stays -1, so a goal in the model's space
  // remains there.
  return twin < 0 ? node : twin;
}

Pose PoseBook::Mirrored(const Pose& pose) const {
  // Starts from a fresh pose, because writing into the old one would overwrite a twin before it
  // had been read.
  Pose mirrored = Rest();
  for (int node = 0; node < int(pose.joints.size()); ++node) {
    const JointPose& joint = pose.joints[node];
    mirrored.joints[Twin(node)] = {MirrorAngles(joint.angles), MirrorPoint(joint.move), joint.scale};
  }
  for (size_t chain = 0; chain < chains_.size(); ++chain) {
    if (!pose.goals[chain]) continue;
    Goal goal = *pose.goals[chain];
    goal.at = MirrorPoint(goal.at);
    goal.space = Twin(goal.space);
    for (auto* direction : {&goal.bend, &goal.aim, &goal.edge}) {
      if (*direction) *direction = MirrorPoint(**direction);
    }
    if (goal.angles) goal.angles = MirrorAngles(*goal.angles);
    const int twin = FindChain(OtherSide(chains_[chain].name));
    // The goal moves to the chain of the other side, or stays with a chain that has none. A chain
    // without a goal leaves its twin without one.
    mirrored.goals[twin < 0 ? chain : twin] = goal;
  }
  return mirrored;
}

}  // namespace edgewise::bake::model

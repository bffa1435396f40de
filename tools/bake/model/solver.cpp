/*
 * Works out a pose between keys in two stages. First the joints' own angles, moves and scales are
 * blended over four poses; then each chain that has a goal or a sole is bent to reach its blended
 * target. Chains are solved in order on the same pose, and each gets a solver that places the
 * nodes afresh, so a goal carried by an earlier chain follows that chain's result.
 */
#include "bake/model/solver.h"

#include <algorithm>

namespace edgewise::bake::model {
namespace {

/// Limbs stop just short of straight, where the middle joint would snap.
constexpr float kLongestReach = 0.999f;

/// A goal in the model's space.
struct Target {
  vec3 at{0};
  quat turn = kNoTurn;
  vec3 bend{0};       ///< Zero leaves the bend to the limb.
  float follows = 0;  ///< How far the end keeps its own angles and ignores `turn`.
};

quat RotationOf(const mat4& place) {
  return Transform::From(place).rotation;
}

quat MixTurns(std::array<quat, 4> turns, vec4 weights) {
  // With just the middle two in play this is a plain slerp, which relies on their weights adding
  // up to 1.
  if (weights[0] == 0 && weights[3] == 0) return normalize(slerp(turns[1], turns[2], weights[2]));
  quat sum = turns[0] * weights[0];
  for (int i = 1; i < 4; ++i) {
    // A quaternion and its negative are the same rotation, but opposite signs would cancel in the
    // sum.
    if (dot(turns[i - 1], turns[i]) < 0) turns[i] = -turns[i];
    sum += turns[i] * weights[i];
  }
  return normalize(sum);
}

class ChainSolver {
 public:
  ChainSolver(const Model& model, const Chain& chain, std::vector<Transform>& pose)
      : chain_(chain),
        pose_(pose),
        rest_(model.Place(model.RestPose())),
        now_(model.Place(pose)),
        base_(RotationOf(now_[model.nodes[chain.upper].parent])) {}

  Target Resolve(const std::optional<Goal>& goal) const {
    // Without a goal the target is where the joints' own angles already put the end, so a key with
    // a goal can blend with one without.
    if (!goal) {
      const vec3 bend = RotationOf(now_[chain_.upper]) * chain_.bend;
      return {now_[chain_.end][3], RotationOf(now_[chain_.end]), Unit(bend), 1};
    }
    // Goals are written against the rest pose; this carries them along with their node. If that
    // node has moved up by 0.2, a goal at (0.3, 1, 0) becomes (0.3, 1.2, 0).
    const mat4 carry = goal->space < 0 ? mat4(1) : now_[goal->space] * inverse(rest_[goal->space]);
    const quat carried = RotationOf(carry);
    Target target{Apply(carry, goal->at + (goal->fromNode ? vec3(rest_[goal->space][3]) : vec3(0))), carried};
    if (goal->bend) target.bend = carried * Unit(*goal->bend);
    if (goal->angles) target.turn = carried * Euler(*goal->angles);
    if (goal->aim) target.turn = carried * Aim(*goal->aim, goal->edge);
    // A goal that gives just a place leaves the end's own angles alone.
    target.follows = !goal->angles && !goal->aim && !goal->fromNode && chain_.sole.empty();
    return target;
  }

  void Reach(Target target) {
    const vec3 restUpper = RestAt(chain_.middle) - RestAt(chain_.upper);
    const vec3 restLower = RestAt(chain_.end) - RestAt(chain_.middle);
    const float upper = length(restUpper), lower = length(restLower);
    for (vec3 point : chain_.sole) {
      // Raises the end until no point of the sole is below y = 0. A point 0.1 under the end,
      // unturned, keeps the end at 0.1 or higher.
      target.at.y = std::max(target.at.y, -(target.turn * (point - RestAt(chain_.end))).y);
    }
    const vec3 span = target.at - vec3(now_[chain_.upper][3]), way = Unit(span);
    // Keeps the three lengths a valid triangle. Limbs of 0.5 and 0.4 can reach from 0.101 to
    // 0.8991.
    const float reach =
        std::clamp(length(span), std::abs(upper - lower) + 1e-3f, (upper + lower) * kLongestReach);

    const vec3 restWay = Unit(restUpper + restLower), restHinge = Unit(cross(restWay, chain_.bend));
    const vec3 natural = Swing(base_ * restWay, way) * base_ * cross(restHinge, restWay);
    // The rest pose's bend fills in for whatever the target lacks. A trace of it always stays, so
    // that a bend along `way` still yields a hinge.
    const vec3 bend = target.bend + natural * std::max(0.01f, 1 - length(target.bend));
    const vec3 hinge = Unit(cross(way, bend));
    // The law of cosines: how far along `way` the middle joint lies. Two limbs of 0.5 with a reach
    // of 0.8 give 0.4, and the joint sits 0.3 to the side.
    const float along = (reach * reach + upper * upper - lower * lower) / (2 * reach);
    const vec3 middle =
        way * along + cross(hinge, way) * std::sqrt(std::max(0.f, upper * upper - along * along));

    const quat first = Facing(middle, hinge) * inverse(Facing(restUpper, restHinge));
    const quat second = Facing(way * reach - middle, hinge) * inverse(Facing(restLower, restHinge));
    // `first` and `second` are turns in the model's space; removing the parent's turn makes them
    // local to it.
    pose_[chain_.upper].rotation = inverse(base_) * first;
    pose_[chain_.middle].rotation = inverse(first) * second;
    quat& end = pose_[chain_.end].rotation;
    end = slerp(inverse(second) * target.turn, end, std::clamp(target.follows, 0.f, 1.f));
  }

 private:
  vec3 RestAt(int node) const { return rest_[node][3]; }

  quat Aim(vec3 aim, std::optional<vec3> edge) const {
    // An edge fixes the roll around the aim as well; without one the tool's z axis is merely swung
    // onto the aim.
    if (edge) return Facing(aim, *edge) * inverse(chain_.tool);
    return Swing(chain_.tool * vec3(0, 0, 1), aim);
  }

  const Chain& chain_;
  std::vector<Transform>& pose_;
  std::vector<mat4> rest_, now_;
  quat base_;
};

std::vector<Transform> MixJoints(const Model& model, const Mix& mix) {
  std::vector<Transform> pose = model.RestPose();
  for (size_t node = 0; node < pose.size(); ++node) {
    JointPose sum;
    for (int i = 0; i < 4; ++i) {
      const JointPose& joint = mix.poses[i]->joints[node];
      sum.angles += joint.angles * mix.weights[i];
      sum.move += joint.move * mix.weights[i];
      // Scale is blended as its difference from 1, the value that changes nothing.
      sum.scale += (joint.scale - 1.f) * mix.weights[i];
    }
    pose[node] = {pose[node].position + sum.move, pose[node].rotation * Euler(sum.angles),
                  pose[node].scale * sum.scale};
  }
  return pose;
}

}  // namespace

std::vector<Transform> Solve(const Model& model, const std::vector<Chain>& chains, const Mix& mix) {
  std::vector<Transform> pose = MixJoints(model, mix);
  for (size_t chain = 0; chain < chains.size(); ++chain) {
    // The inner two keys decide whether a chain is free. A free chain with a sole is still solved,
    // to keep it out of the ground.
    const bool free = !mix.poses[1]->goals[chain] && !mix.poses[2]->goals[chain];
    if (free && chains[chain].sole.empty()) continue;
    ChainSolver solver(model, chains[chain], pose);
    // A goal that both keys share stays put even on a spline: that is a planted foot.
    const bool planted = mix.poses[1]->goals[chain] == mix.poses[2]->goals[chain];
    const vec4 weights = planted ? vec4(0, 1, 0, 0) : mix.weights;
    Target sum{mix.detours[chain]};
    std::array<quat, 4> turns;
    for (int i = 0; i < 4; ++i) {
      const Target target = solver.Resolve(mix.poses[i]->goals[chain]);
      sum.at += target.at * weights[i];
      sum.bend += target.bend * weights[i];
      sum.follows += target.follows * weights[i];
      turns[i] = target.turn;
    }
    sum.turn = MixTurns(turns, weights);
    // Reach clears the ground using the target's turn, so the end has to take that turn in full.
    if (!chains[chain].sole.empty()) sum.follows = 0;
    solver.Reach(sum);
  }
  return pose;
}

}  // namespace edgewise::bake::model

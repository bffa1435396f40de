/*
 * Turns keyed poses into animation channels. ReadKeys builds a full pose for each key, MixAt says
 * how the poses around a frame are blended, and Solve gives the transform of each node at that
 * frame. Record then collects one property of one node over the frames. Once all clips exist,
 * DropIdleChannels thins them out together, which works because their channels are in the same
 * order.
 */
#include "bake/model/clips.h"

#include <algorithm>

#include "bake/model/rig.h"
#include "bake/model/solver.h"

namespace edgewise::bake::model {
namespace {

constexpr int kMaxFrames = 3600;
constexpr std::string_view kEases = "inOut linear in out inCubic outCubic back anticipate hold spline";

/// A pose, and how it is reached from the key before.
struct Key {
  int frame = 0;
  Pose pose;
  std::string ease;
  std::vector<vec3> arcs;  ///< By chain.
};

// Maps the way from one key to the next, 0 to 1, onto how far the pose has come. "anticipate"
// first runs backwards, to about -0.08 at t = 0.3, and "back" overshoots to about 1.08 at t = 0.7.
// "hold" stays at 0 until the key itself. "linear" and "spline" return t as it is.
float Ease(const std::string& ease, float t) {
  const auto pullBack = [](float x) { return x * x * (2.7f * x - 1.7f); };
  if (ease == "inOut") return t * t * (3 - 2 * t);
  if (ease == "in") return t * t;
  if (ease == "out") return t * (2 - t);
  if (ease == "inCubic") return t * t * t;
  if (ease == "outCubic") return 1 - (1 - t) * (1 - t) * (1 - t);
  if (ease == "back") return 1 - pullBack(1 - t);
  if (ease == "anticipate") return pullBack(t);
  return ease == "hold" ? std::floor(t) : t;
}

// Gives one arc per chain, zero where the source names none. In a mirrored clip the arc goes to
// the chain of the other side and is itself mirrored.
std::vector<vec3> ReadArcs(const Value& source, const std::vector<Chain>& chains, bool mirrored) {
  std::vector<vec3> arcs(chains.size(), vec3(0));
  for (const auto& [name, arc] : source.Members()) {
    const auto chain = std::ranges::find(chains, mirrored ? OtherSide(name) : name, &Chain::name);
    if (chain == chains.end()) arc.Fail("there is no chain of this name");
    arcs[chain - chains.begin()] = mirrored ? MirrorPoint(arc.Vec3()) : arc.Vec3();
  }
  return arcs;
}

std::vector<Key> ReadKeys(const Value& source, const PoseBook& book, Clip& clip) {
  const bool mirrored = source["mirror"].Flag(false);
  std::vector<Key> keys;
  Pose pose = book.Rest();
  for (const Value& key : source["keys"].Items(2)) {
    key.Allow("frame pose set ease arc event");
    const int frame =
        keys.empty() ? key["frame"].Count(0, 0, 0) : key["frame"].Count(0, keys.back().frame + 1, kMaxFrames);
    // A key without "pose" goes on from the key before it, while a named pose starts afresh from
    // rest. "set" is laid on top in either case.
    if (key["pose"]) pose = book.Rest();
    book.Overlay(key["pose"], pose);
    book.Overlay(key["set"], pose);
    // Only the stored copy is mirrored. The running pose keeps the sides of the source, so that
    // the next key's changes land on the right ones.
    keys.push_back({frame, mirrored ? book.Mirrored(pose) : pose,
                    (key["ease"] ? key : source)["ease"].Choice(kEases),
                    ReadArcs(key["arc"], book.Chains(), mirrored)});
    for (const Value& name : key["event"].OneOrMore())
      clip.events.push_back({frame / kFramesPerSecond, name.Text()});
  }
  return keys;
}

/// The weights of a cubic through four keys `gaps` frames apart, between the middle two.
vec4 SplineWeights(float t, vec3 gaps) {
  // The four weights add up to 1. With equal gaps and t = 0.5 they are -0.0625, 0.5625, 0.5625 and
  // -0.0625.
  const float arrive = t * t * (3 - 2 * t);
  // A gap of 0 means that there is no neighbour on that side; its weight vanishes and the motion
  // starts or ends at a standstill.
  const float leaving = gaps.x > 0 ? t * (1 - t) * (1 - t) * gaps.y / (gaps.x + gaps.y) : 0;
  const float landing = gaps.z > 0 ? t * t * (t - 1) * gaps.y / (gaps.y + gaps.z) : 0;
  return {-leaving, 1 - arrive - landing, arrive + leaving, landing};
}

Mix MixAt(const std::vector<Key>& keys, int frame, bool loop) {
  const int last = int(keys.size()) - 1;
  // Starting at 1 leaves a key to come from even at frame 0, which is why a clip needs two keys.
  int to = 1;
  while (keys[to].frame < frame) ++to;
  const auto gapBefore = [&](int key) { return key > 0 ? float(keys[key].frame - keys[key - 1].frame) : 0; };
  // A loop's last key is its first again, so the neighbours across the seam lie one further in.
  const int before = to > 1 ? to - 1 : loop ? last : 0, after = to < last ? to + 1 : loop ? 1 : 0;
  const float t = float(frame - keys[to - 1].frame) / gapBefore(to), eased = Ease(keys[to].ease, t);

  // The outer two poses count only for "spline". In a loop with keys 0 to 4, the stretch from 0 to
  // 1 takes key 3 as its outer neighbour, and the stretch from 3 to 4 takes key 1. Without a loop
  // the ends pick key 0 as a filler, whose weight is 0.
  Mix mix{{&keys[std::max(before - 1, 0)].pose, &keys[to - 1].pose, &keys[to].pose, &keys[after].pose},
          {0, 1 - eased, eased, 0}};
  if (keys[to].ease == "spline")
    mix.weights = SplineWeights(t, {gapBefore(before), gapBefore(to), gapBefore(after)});
  // The detour is zero at both keys and reaches the full arc halfway, where 4 * 0.5 * 0.5 is 1.
  for (vec3 arc : keys[to].arcs) mix.detours.push_back(arc * 4.f * eased * (1 - eased));
  return mix;
}

vec4 ValueOf(const Transform& transform, Property property) {
  const quat turn = normalize(transform.rotation);
  if (property == Property::Rotation) return {turn.x, turn.y, turn.z, turn.w};
  return {property == Property::Position ? transform.position : transform.scale, 0};
}

bool StaysAt(const Channel& channel, vec4 value) {
  return std::ranges::all_of(channel.values, [&](vec4 other) { return distance(value, other) < 1e-5f; });
}

Channel Record(const std::vector<std::vector<Transform>>& frames, int node, Property property) {
  Channel channel{node, property};
  for (const auto& pose : frames) {
    vec4 value = ValueOf(pose[node], property);
    // A quaternion and its negative are the same turn. Keeping neighbours on the same side stops
    // interpolation between frames from going the long way round.
    if (property == Property::Rotation && !channel.values.empty() && dot(value, channel.values.back()) < 0)
      value = -value;
    channel.times.push_back(float(channel.values.size()) / kFramesPerSecond);
    channel.values.push_back(value);
  }
  if (StaysAt(channel, channel.values[0])) {
    // The one key stands at the end, so that a clip in which nothing moves still has its length.
    channel.times = {channel.times.back()};
    channel.values.resize(1);
  }
  return channel;
}

Clip BuildClip(const std::string& name, const Value& source, const PoseBook& book, const Model& model) {
  source.Allow("keys loop ease mirror events");
  Clip clip{name, source["loop"].Flag(false)};
  const std::vector<Key> keys = ReadKeys(source, book, clip);
  for (const Value& event : source["events"].Items()) {
    event.Allow("frame name");
    clip.events.push_back(
        {event["frame"].Count(-1, 0, keys.back().frame) / kFramesPerSecond, event["name"].Text()});
  }
  // Events at the same time keep the order in which they were read, those of the keys first.
  std::ranges::stable_sort(clip.events, {}, &Event::time);

  std::vector<std::vector<Transform>> frames;
  for (int frame = 0; frame <= keys.back().frame; ++frame) {
    frames.push_back(Solve(model, book.Chains(), MixAt(keys, frame, clip.loop)));
  }
  // This order of nodes and properties is the same in every clip; DropIdleChannels relies on it to
  // find a channel by its index.
  for (int node = 0; node < int(model.nodes.size()); ++node) {
    for (Property property : {Property::Position, Property::Rotation, Property::Scale}) {
      clip.channels.push_back(Record(frames, node, property));
    }
  }
  return clip;
}

/// Every clip keeps the same channels, so that none inherits a leftover from the clip before it: the joints'
/// rotations, the places of the root and its children, and whatever else any clip changes.
void DropIdleChannels(Model& model) {
  // Going backwards keeps the indices that are still to be visited valid after an erase.
  for (size_t i = model.clips[0].channels.size(); i-- > 0;) {
    const int node = model.clips[0].channels[i].node;
    const Property property = model.clips[0].channels[i].property;
    const bool movable = property == Property::Position && model.nodes[node].parent <= 0;
    if (node < model.jointCount && (property == Property::Rotation || movable)) continue;
    const vec4 rest = ValueOf(model.nodes[node].local, property);
    if (!std::ranges::all_of(model.clips, [&](const Clip& clip) { return StaysAt(clip.channels[i], rest); }))
      continue;
    // Erased from all the clips at once, so that their indices go on matching.
    for (Clip& clip : model.clips) clip.channels.erase(clip.channels.begin() + long(i));
  }
}

}  // namespace

void BuildClips(const Document& document, Model& model) {
  const PoseBook book(document, model);
  const auto sources = document.Section("clips");
  // DropIdleChannels looks at the first clip, so there has to be one.
  if (sources.empty()) return;
  for (const auto& [name, source] : sources) model.clips.push_back(BuildClip(name, source, book, model));
  DropIdleChannels(model);
  if (model.clips[0].channels.empty()) sources[0].second.Fail("no clip moves anything");
}

}  // namespace edgewise::bake::model

/*
 * Finds a named clip inside a model file and evaluates its channels at a given time.
 */
#include "engine/animation/animation_clip.h"

namespace edgewise {

Asset<AnimationClip> AnimationClip::Load(const std::string& name) {
  const std::size_t mark = name.find('#');
  if (mark == name.npos) throw ContentError(name + ": a clip is named as \"file.glb#Clip\"");
  const std::string path = name.substr(0, mark), clipName = name.substr(mark + 1);
  const Asset<Model> model = LoadAsset<Model>(path);
  const ModelClip* clip = model->FindClip(clipName);
  if (!clip) throw ContentError(path + ": there is no clip \"" + clipName + "\"");
  // The clip is a pointer into the model, so the model is handed over with it to keep it loaded.
  return std::make_shared<AnimationClip>(model, *clip);
}

Vec4 Sample(const ClipChannel& channel, float time) {
  const std::vector<float>& times = channel.times;
  // These two returns leave a time strictly between the first and last keys, so the division below
  // is not by zero and the searches stay in range. A channel needs at least one key.
  if (time <= times.front()) return channel.values.front();
  if (time >= times.back()) return channel.values.back();
  // Keys are mostly even, so the first guess is mostly right.
  const int spans = static_cast<int>(times.size()) - 1;
  // With keys at 0, 1, 2, 3 and 4 seconds, 2.5 gives 2.5 / 4 * 4, hence key 2. Uneven keys are
  // corrected by the two loops.
  int key =
      std::min(static_cast<int>((time - times.front()) / (times.back() - times.front()) * spans), spans - 1);
  while (times[key] > time) --key;
  while (times[key + 1] <= time) ++key;
  return Mix(channel.property, channel.values[key], channel.values[key + 1],
             (time - times[key]) / (times[key + 1] - times[key]));
}

}  // namespace edgewise

/*
 * Turns one model source into binary glTF. The document is loaded first, then materials, rig,
 * parts and clips are added to one Model in turn, and the finished Model is encoded. Files read on
 * the way are noted in the Job.
 */
#include "bake/model/baker.h"

#include "bake/model/clips.h"
#include "bake/model/gltf.h"
#include "bake/model/parts.h"
#include "bake/model/rig.h"

namespace edgewise::bake {
namespace model {
namespace {

/// The way from the baked model to the PNG that is baked from an image of the content folder.
std::string TextureUri(const Value& name, Job& job) {
  std::filesystem::path image = job.Root() / name.Text();
  // Noted before the check, so that an image that is missing now and added later changes the
  // stamp.
  job.DependOn(image);
  if (!is_regular_file(image)) name.Fail("there is no image " + image.string());
  // An image textures/a.tga used by models/b.json gives ../textures/a.png, which holds as long as
  // the baked files keep the layout of the sources.
  return relative(image.replace_extension(".png"), job.File().parent_path()).generic_string();
}

Material ReadMaterial(const std::string& name, const Value& source, Job& job) {
  source.Allow("color texture alpha doubleSided unlit");
  const std::string alpha = source["alpha"].Choice("opaque mask blend");
  return {name,
          source["color"] ? source["color"].Color() : vec4(1),
          source["texture"] ? TextureUri(source["texture"], job) : "",
          alpha == "opaque" ? "OPAQUE"
          : alpha == "mask" ? "MASK"
                            : "BLEND",
          source["doubleSided"].Flag(false),
          source["unlit"].Flag(false)};
}

Model BuildModel(Job& job) {
  const Document document(job);
  Model model;
  for (const auto& [name, source] : document.Section("materials")) {
    model.materials.push_back(ReadMaterial(name, source, job));
  }
  BuildRig(document, model);
  BuildParts(document, model);
  // Clips come last because they record a channel for every node that the model has by then.
  BuildClips(document, model);
  if (model.nodes.empty()) throw BakeError(job.File().string() + ": expected parts, nodes or a skeleton");
  return model;
}

}  // namespace
}  // namespace model

std::string BakeModel(Job& job) {
  return model::EncodeGlb(model::BuildModel(job));
}

}  // namespace edgewise::bake

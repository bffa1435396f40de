/*
 * Registers an importer for ".glb" templates during static initialisation. The importer goes over
 * the nodes twice, keeping the created objects in node order, so that parent and joint indices can
 * be used directly to find objects.
 */
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace edgewise {
namespace {

void AddRenderer(SceneObject& object, const ModelSurface& surface, const Asset<const ModelSkin>& skin,
                 const std::vector<SceneObject*>& objects) {
  if (!skin) {
    auto& renderer = object.Add<MeshRenderer>();
    renderer.mesh = surface.mesh;
    return renderer.SetMaterial(surface.material);
  }
  auto& renderer = object.Add<SkinnedMeshRenderer>();
  renderer.mesh = surface.mesh;
  renderer.skin = skin;
  renderer.SetMaterial(surface.material);
  for (const int joint : skin->joints) renderer.joints.emplace_back(objects[joint]);
}

void ImportModel(const std::string& path, SceneObject& root) {
  const std::vector<ModelNode>& nodes = LoadAsset<Model>(path)->nodes;
  std::vector<SceneObject*> objects;
  for (const ModelNode& node : nodes) {
    SceneObject& object = *objects.emplace_back(&Scene::Create(node.name, root));
    object.layer = root.layer;
    object.SetLocalPosition(node.position);
    object.SetLocalRotation(node.rotation);
    object.SetLocalScale(node.scale);
  }
  // Starts only once each node has its object, because a parent or a joint may have a higher index
  // than the node that refers to it.
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    // A node with parent -1 stays directly under the root.
    if (nodes[i].parent >= 0) objects[i]->SetParent(objects[nodes[i].parent], Keep::Local);
    for (const ModelSurface& surface : nodes[i].surfaces)
      AddRenderer(*objects[i], surface, nodes[i].skin, objects);
  }
}

[[maybe_unused]] const bool kIsRegistered = RegisterTemplateImporter(".glb", ImportModel);

}  // namespace
}  // namespace edgewise

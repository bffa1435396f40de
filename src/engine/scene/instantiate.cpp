/*
 * Clones an object and everything below it in two passes. The first creates the new objects and
 * components and notes which copy stands for which original; the second turns references to
 * originals into references to their copies. The tree is put together under a temporary holder on
 * the workbench and moves to its real parent last.
 */
#include <unordered_map>

#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace edgewise {
namespace {

class TreeCopier {
 public:
  SceneObject& Copy(SceneObject& original, SceneObject& parent) {
    SceneObject& copy = Scene::Create(original.name, parent);
    copy.tag = original.tag;
    copy.layer = original.layer;
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copies_[&original] = &copy;
    for (const auto& component : original.Components()) Copy(*component, copy);
    for (SceneObject* child : original.Children()) Copy(*child, copy);
    return copy;
  }

  // Has to wait until the whole tree is copied, as a field may refer to an object that is copied
  // later. A target outside the tree has no entry in `copies_`, so the copy goes on sharing it
  // with the original.
  void RemapReferences() const {
    const RefVisitor remap = [this](AnyRef& ref) {
      if (const auto copy = copies_.find(ref.Target()); copy != copies_.end()) ref = AnyRef(copy->second);
    };
    for (const auto& [type, component] : components_) type->visitRefs(*component, remap);
  }

 private:
  void Copy(const Component& original, SceneObject& object) {
    const ComponentType& type = TypeOf(original);
    Component& copy = object.Attach(type.create());
    type.copyFields(original, copy);
    copies_[&original] = &copy;
    components_.emplace_back(&type, &copy);
  }

  std::unordered_map<const Tracked*, Tracked*> copies_;
  std::vector<std::pair<const ComponentType*, Component*>> components_;
};

}  // namespace

SceneObject& Instantiate(SceneObject& original, Ref<SceneObject> parent) {
  // A separate holder also keeps original.Children() unchanged during the walk when `parent` lies
  // inside `original`.
  SceneObject& holder = Scene::Create("", Scene::Current().Workbench());
  TreeCopier copier;
  SceneObject& copy = copier.Copy(original, holder);
  copier.RemapReferences();
  copy.name += " (copy)";
  holder.Destroy();
  copy.SetParent(parent, Keep::Local);
  return copy;
}

}  // namespace edgewise

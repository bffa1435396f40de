/*
 * Keeps the tree of scene objects in order: who sits below whom, which objects run, and how one is
 * found by name. Whether an object runs is stored in it and worked out from its parent downwards,
 * so switching and moving both end in a refresh that reports changes to the components. The
 * topmost parents are holders of the scene, which Parent hides from callers. Destroy only marks an
 * object and hands it to the scene, so the tree stays whole until later.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

namespace edgewise {

SceneObject::~SceneObject() {
  Expire();
  // The destructor leaves the parent's list alone, so this list does not change during the loop.
  // Whoever deletes a single object must take it out of its parent's list as well.
  for (const SceneObject* child : children_) delete child;
}

void SceneObject::SetActive(bool isActive) {
  isActiveSelf_ = isActive;
  RefreshActive();
}

// The whole tree gets its new state before any component hears of it, so that each sees the others.
void SceneObject::RefreshActive() {
  // Handles rather than pointers: a component that goes away during an earlier Refresh is skipped.
  std::vector<Ref<Component>> changed;
  CollectActiveChanges(changed);
  for (const Ref<Component>& component : changed) {
    if (component) component->Refresh();
  }
}

void SceneObject::CollectActiveChanges(std::vector<Ref<Component>>& changed) {
  const bool isActive = isActiveSelf_ && parent_->isActive_;
  // Below here the state depends only on this result and the children's own switches, so an
  // unchanged result ends the walk. Switching on an object below an inactive parent reaches no
  // component.
  if (isActive == isActive_) return;
  isActive_ = isActive;
  for (const auto& component : components_) changed.emplace_back(*component);
  for (SceneObject* child : children_) child->CollectActiveChanges(changed);
}

void SceneObject::Destroy() {
  if (IsTemplate()) throw std::logic_error("cannot destroy the template " + Path());
  // A second call finds the mark set and does not reach the scene.
  if (!std::exchange(isDoomed_, true)) Scene::Current().Doom(this);
}

void SceneObject::KeepAcrossScenes() {
  if (!Parent()) isKept_ = true;
}

bool SceneObject::IsTemplate() const {
  return IsBelow(Scene::Current().Templates());
}

Ref<SceneObject> SceneObject::Parent() const {
  // A parent without a parent of its own is a holder and reads as none. Path and Root rely on this
  // to stop at the root.
  return parent_ && parent_->parent_ ? parent_ : nullptr;
}

SceneObject& SceneObject::Root() {
  return Parent() ? parent_->Root() : *this;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  // A root given an empty parent returns here and stays in the holder it is in.
  if (parent == Parent()) return;
  if (parent && parent->IsBelow(*this)) throw std::logic_error("cannot put " + Path() + " below itself");
  // Read before the move, which changes what these return.
  const Vec3 position = Position(), scale = WorldScale();
  const Quat rotation = Rotation();
  // Also before the move, while Root still finds the old root: a child taken out of a kept tree
  // stays kept as a root.
  isKept_ = !parent && Root().isKept_;
  MoveUnder(parent ? *parent : Scene::Current().World());
  if (keep == Keep::World) {
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 inherited = parent_->WorldScale();
    // World scale 2 below a parent of scale 4 becomes local scale 0.5. With a zero on any axis
    // above, the local scale is left as it was.
    if (inherited.x * inherited.y * inherited.z != 0) SetLocalScale(scale / inherited);
  }
  // By index, since a component may attach another while it is being told.
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->OnParentChanged(keep);
  RefreshActive();
}

void SceneObject::MoveUnder(SceneObject& parent) {
  if (parent_) std::erase(parent_->children_, this);
  parent_ = &parent;
  parent.children_.push_back(this);
  InvalidateWorld();
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  // The index counts without the object itself: of A, B, C, moving A to 1 gives B, A, C.
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
}

void SceneObject::SetAsLastSibling() {
  SetSiblingIndex(parent_->ChildCount());
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsBelow(ancestor));
}

std::string SceneObject::Path() const {
  return Parent() ? parent_->Path() + "/" + name : name;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    // Several children may share a name. If the first "Panel" has no "Title", the search goes on
    // to the next.
    if (child->name != path.substr(0, slash)) continue;
    const Ref<SceneObject> found = slash == path.npos ? child : child->Find(path.substr(slash + 1));
    if (found) return found;
  }
  return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
  for (SceneObject* child : children_) {
    // Depth first: a match deep below the first child wins over the second child itself.
    const Ref<SceneObject> found = child->name == wanted ? child : child->FindDescendant(wanted);
    if (found) return found;
  }
  return {};
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  // Refresh may run the component's own code, so its object must be known by then. The reference
  // stays good even if that code attaches more, as the list holds pointers.
  attached.object_ = this;
  attached.Refresh();
  return attached;
}

bool SceneObject::SendMessage(std::string_view name) {
  bool wasReceived = false;
  for (std::size_t i = 0; i < components_.size(); ++i) {
    const Operation* operation = FindOperation(*components_[i], name);
    if (operation) operation->call(*components_[i], {});
    wasReceived |= operation != nullptr;
  }
  return wasReceived;
}

}  // namespace edgewise

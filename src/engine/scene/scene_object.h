#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/layers.h"

namespace edgewise {

class Component;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };
/// What stays the same when an object gets another parent.
enum class Keep { World, Local };

/// A node of the scene graph: a name, a place, ordered children and the components that give it
/// behaviour. Objects come from Scene::Create, Instantiate or a scene file, and belong to the scene.
class SceneObject final : public Tracked {
 public:
  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  std::string name;
  std::string tag;
  Layer layer;

  /// Its own switch; it runs only when those of all its ancestors are on as well.
  bool IsActiveSelf() const { return isActiveSelf_; }
  bool IsActive() const { return isActive_; }
  /// Creates, enables or disables the components below at once.
  void SetActive(bool isActive);
  /// Removes it and everything below at the end of the frame. Until then it is as it was.
  void Destroy();
  bool IsDoomed() const { return isDoomed_; }
  /// Lets a root object and what is below it survive scene loads. A child shares its root's fate.
  void KeepAcrossScenes();
  /// Part of a loaded template, which is only ever copied and never runs.
  bool IsTemplate() const;

  // Hierarchy.
  Ref<SceneObject> Parent() const;
  SceneObject& Root();
  /// An empty parent makes it a root. It becomes the last child.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::World);
  /// Not to be walked while children are added or moved.
  std::span<SceneObject* const> Children() const { return children_; }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  SceneObject& Child(int index) const { return *children_.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  /// True for the object itself as well.
  bool IsBelow(const SceneObject& ancestor) const;
  /// The names from its root down, joined by "/".
  std::string Path() const;
  /// The descendant, active or not, at a path of child names such as "Panel/Title".
  Ref<SceneObject> Find(std::string_view path) const;
  /// The first descendant of that name at any depth, active or not.
  Ref<SceneObject> FindDescendant(std::string_view name) const;

  /// Visits the object and then its descendants, depth first. The object itself always counts.
  template <class Visit>
  void ForEachInTree(Visit&& visit, Inactive inactive = Inactive::Include) {
    visit(*this);
    for (std::size_t i = 0; i < children_.size(); ++i) {
      if (inactive == Inactive::Include || children_[i]->isActiveSelf_)
        children_[i]->ForEachInTree(visit, inactive);
    }
  }

  // Components.
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  /// On an active object the component is created and enabled before this returns.
  Component& Attach(std::unique_ptr<Component> component);
  template <class T>
  T& Add() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }
  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// On the object or its nearest ancestor that has one.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  /// On the object or the first descendant that has one.
  template <class T>
  Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
    Ref<T> found = Get<T>();
    for (const SceneObject* child : children_) {
      if (!found && (inactive == Inactive::Include || child->isActiveSelf_))
        found = child->GetInChildren<T>(inactive);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    const auto collect = [&](const SceneObject& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.emplace_back(found);
      }
    };
    ForEachInTree(collect, inactive);
    return all;
  }
  /// Calls the operation of that name on each component that has one. True when any had.
  bool SendMessage(std::string_view operation);

  // Place, relative to the parent.
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // Place in the world.
  const Mat4& WorldMatrix() const;
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Euler() const { return ToEuler(Rotation()); }
  /// The product of the scales above it; exact unless a stretched ancestor has a turned child.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(rotation_ * FromEuler(degrees)); }
  void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - Position(), up)); }
  Vec3 ToWorld(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

 private:
  friend class Scene;
  friend class Component;
  SceneObject() = default;

  void MoveUnder(SceneObject& parent);
  void RefreshActive();
  void CollectActiveChanges(std::vector<Ref<Component>>& changed);
  void InvalidateWorld();

  SceneObject* parent_ = nullptr;       ///< For a root, one of the scene's own holders.
  std::vector<SceneObject*> children_;  ///< Owned.
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0}, scale_{1};
  Quat rotation_ = kNoRotation;
  mutable Mat4 world_{1};
  mutable bool isWorldStale_ = true;
  bool isActiveSelf_ = true, isActive_ = false, isKept_ = false, isDoomed_ = false;
};

}  // namespace edgewise

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace edgewise {

class Tracked;

namespace detail {

/// Slots are reused but never freed; the generation tells one tenant from the next.
struct RefSlot {
  Tracked* object = nullptr;
  std::uint32_t generation = 0;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

}  // namespace detail

/// A type's name without its namespaces.
std::string TypeName(const std::type_info& type);

/// Base of everything that a Ref can point at, and that can own routines, tweens and subscriptions.
class Tracked {
 public:
  Tracked();
  /// Identity is not copied: handles keep pointing at the original.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Tracked() { Expire(); }

 protected:
  /// Empties every handle to this object ahead of its deletion.
  void Expire();

 private:
  friend class AnyRef;
  detail::RefSlot* slot_;
};

/// The part of a Ref that does not depend on the type.
class AnyRef {
 public:
  AnyRef() = default;
  explicit AnyRef(const Tracked* object)
      : slot_(object ? object->slot_ : nullptr), generation_(slot_ ? slot_->generation : 0) {}

  Tracked* Target() const { return slot_ && slot_->generation == generation_ ? slot_->object : nullptr; }
  explicit operator bool() const { return Target() != nullptr; }

 private:
  detail::RefSlot* slot_ = nullptr;
  std::uint32_t generation_ = 0;
};

/// A handle that does not own its object, and reads as empty once the object is destroyed.
/// Going through an empty handle throws std::logic_error, which the frame reports as a fault.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : AnyRef(object) {}
  Ref(T& object) : AnyRef(&object) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : AnyRef(other) {}

  /// The object, or null. Good until the end of the frame.
  T* Get() const { return static_cast<T*>(Target()); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Target()) detail::ThrowEmptyRef(typeid(T*));
    return *Get();
  }

  /// The same object as a U; empty when it is not one.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Target());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Target() == b.Target(); }
};

/// Whoever a routine, tween, delayed call or subscription ends with.
using Owner = Ref<Tracked>;

}  // namespace edgewise

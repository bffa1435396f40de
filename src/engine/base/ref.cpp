/*
 * Backs the weak handles: each Tracked object holds a slot from a shared pool, and handles compare
 * their remembered generation with the slot's. Slots go back to the pool for reuse, and the pool
 * has no locking.
 */
#include "engine/base/ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

#include <boost/core/demangle.hpp>

namespace edgewise {
namespace {

/// Outlives every engine, so that a handle left over from one reads as empty in the next.
struct SlotPool {
  // A deque keeps its elements in place as it grows at the end, so pointers to slots stay valid.
  std::deque<detail::RefSlot> slots;
  std::vector<detail::RefSlot*> unused;
};

SlotPool& Pool() {
  static auto* pool = new SlotPool;
  return *pool;
}

detail::RefSlot* TakeSlot() {
  SlotPool& pool = Pool();
  if (pool.unused.empty()) return &pool.slots.emplace_back();
  detail::RefSlot* slot = pool.unused.back();
  pool.unused.pop_back();
  return slot;
}

}  // namespace

Tracked::Tracked() : slot_(TakeSlot()) {
  slot_->object = this;
}

void Tracked::Expire() {
  // Expire may run early and again from the destructor; the slot must be returned only once.
  if (!slot_) return;
  slot_->object = nullptr;
  // Handles to the old object stop matching before the slot gets a new tenant.
  ++slot_->generation;
  Pool().unused.push_back(slot_);
  slot_ = nullptr;
}

std::string TypeName(const std::type_info& type) {
  const std::string name = boost::core::demangle(type.name());
  // Searching back from the first '<' leaves template arguments alone: "a::Box<b::Item>" gives
  // "Box<b::Item>".
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

void detail::ThrowEmptyRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  // Drops the '*' of the pointer type.
  name.pop_back();
  throw std::logic_error("use of an empty handle to " + name);
}

}  // namespace edgewise

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/ref.h"

namespace edgewise {

/// An ordered list of handlers, each of which ends with its owner. A raise calls those that were
/// there when it began, so a handler may change the signal or destroy it.
///
///     hub.onWin.Add(this, &Hud::OnWin);
///     hub.onDamage.Add(this, [this](int amount) { ... });
///     hub.onDamage(12);
template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  void Add(Owner owner, Handler handler) { Edit().push_back({owner, std::move(handler)}); }
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method>
  void Add(T* owner, Method method) {
    Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  /// Replaces all handlers with one.
  template <class Who, class What>
  void Assign(Who owner, What handler) {
    Clear();
    Add(owner, std::move(handler));
  }

  /// Adds the handlers that `other` has now.
  void Append(const Signal& other) {
    if (const auto added = other.entries_) {
      List& list = Edit();
      list.insert(list.end(), added->begin(), added->end());
    }
  }

  void Remove(Owner owner) {
    std::erase_if(Edit(), [&](const Entry& entry) { return entry.owner == owner; });
  }
  void Clear() { entries_.reset(); }

  /// The number of handlers whose owner lives.
  int Count() const {
    if (!entries_) return 0;
    return std::ranges::count_if(*entries_, [](const Entry& entry) { return bool(entry.owner); });
  }

  void operator()(Args... args) const {
    const auto raised = entries_;
    if (!raised) return;
    for (const Entry& entry : *raised) {
      if (entry.owner) entry.handler(args...);
    }
  }

 private:
  struct Entry {
    Owner owner;
    Handler handler;
  };
  using List = std::vector<Entry>;

  /// The list, copied first when a raise is walking it, and rid of dead owners.
  List& Edit() {
    if (!entries_) entries_ = std::make_shared<List>();
    if (entries_.use_count() > 1) entries_ = std::make_shared<List>(*entries_);
    std::erase_if(*entries_, [](const Entry& entry) { return !entry.owner; });
    return *entries_;
  }

  std::shared_ptr<List> entries_;
};

/// A plain callback; may be empty.
using Action = std::function<void()>;

}  // namespace edgewise

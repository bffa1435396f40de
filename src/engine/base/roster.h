#pragma once

#include <algorithm>
#include <vector>

namespace edgewise {

/// The members that a system serves, in the order they joined: typically components that join when
/// enabled and leave when disabled. Members may join and leave during a walk; those that join are
/// first visited by the next one.
template <class T>
class Roster {
 public:
  void Add(T& member) { members_.push_back(&member); }

  void Remove(T& member) {
    const auto place = std::ranges::find(members_, &member);
    if (place == members_.end()) return;
    if (walks_ == 0) return void(members_.erase(place));
    *place = nullptr;
    hasGaps_ = true;
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    const Walk walk(*this);
    for (std::size_t i = 0, count = members_.size(); i < count; ++i) {
      if (T* member = members_[i]) visit(*member);
    }
  }

 private:
  struct Walk {
    explicit Walk(Roster& walked) : roster(walked) { ++roster.walks_; }
    ~Walk() {
      if (--roster.walks_ > 0 || !roster.hasGaps_) return;
      std::erase(roster.members_, nullptr);
      roster.hasGaps_ = false;
    }
    Roster& roster;
  };

  std::vector<T*> members_;
  int walks_ = 0;
  bool hasGaps_ = false;
};

}  // namespace edgewise

#pragma once

#include <deque>
#include <functional>

namespace edgewise::platform {

/// Callbacks that wait for the next poll, so that a local service answers later, as a remote one would.
class PendingAnswers {
 public:
  void Add(std::function<void()> answer) { answers_.push_back(std::move(answer)); }

  /// Runs those added before this call, in order. If one throws, the rest wait for the next call.
  void Deliver() {
    for (auto count = answers_.size(); count > 0; --count) {
      const std::function<void()> answer = std::move(answers_.front());
      answers_.pop_front();
      answer();
    }
  }

 private:
  std::deque<std::function<void()>> answers_;
};

}  // namespace edgewise::platform

#include "playtest/screen_watch.h"

#include "engine/scene/scene.h"
#include "engine/ui/hit_test.h"
#include "playtest/state.h"

namespace edgewise::playtest {

void ScreenWatch::Look() {
  std::vector<std::string> showing{Scene::Current().Name()};
  for (const auto& names : {OpenViews(), OpenDialogs()})
    showing.insert(showing.end(), names.begin(), names.end());
  if (driver_.Ads().Panel()) showing.emplace_back("Advertisement");

  for (const std::string& name : showing) {
    if (std::ranges::count(seen_, name) == 0) seen_.push_back(name);
    if (std::ranges::count(showing_, name) == 0) onAppeared(name);
  }
  for (const std::string& name : showing_) {
    if (std::ranges::count(showing, name) == 0) onGone(name);
  }
  if (showing != showing_) changedAt_ = driver_.Frame();
  showing_ = std::move(showing);

  const std::string& front = showing_.back();
  if (shotFolder_.empty() || pictured_.contains(front) || !HasSettled()) return;
  pictured_.insert(front);
  driver_.SaveShot(shotFolder_ / (front + ".png"));
}

// A screen's entrance takes less than half a second, and it has settled once it also asks for a tap. The
// loading view asks for none, and is gone in a moment.
bool ScreenWatch::HasSettled() const {
  constexpr int kEntranceFrames = 19;
  return showing_.back() == "Loading" ||
         (driver_.Frame() - changedAt_ >= kEntranceFrames && !ReachableButtons().empty());
}

}  // namespace edgewise::playtest

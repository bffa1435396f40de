#pragma once

#include <set>

#include "playtest/driver.h"

namespace edgewise::playtest {

/// Notes the scenes, views and dialogs that show, and takes a picture of each the first time it has settled.
class ScreenWatch {
 public:
  /// No pictures are taken without a folder.
  ScreenWatch(Driver& driver, std::filesystem::path shotFolder)
      : driver_(driver), shotFolder_(std::move(shotFolder)) {}

  /// After every frame.
  void Look();
  /// In the order of their first appearance.
  const std::vector<std::string>& Seen() const { return seen_; }

  Signal<const std::string&> onAppeared, onGone;

 private:
  bool HasSettled() const;

  Driver& driver_;
  std::filesystem::path shotFolder_;
  std::vector<std::string> seen_, showing_;
  std::set<std::string> pictured_;
  std::int64_t changedAt_ = 0;
};

}  // namespace edgewise::playtest

#pragma once

#include <iosfwd>

#include "playtest/bots/bot.h"

namespace edgewise::playtest {

struct BotOptions {
  BotKind kind = BotKind::Careful;
  /// The run ends at whichever of the two comes first.
  std::optional<int> levels;
  std::optional<std::int64_t> frames;
  /// Where a picture of each screen goes, unless empty.
  std::filesystem::path shots;
  /// Tells standard error of each tap, screen and level.
  bool traces = false;
};

/// Lets a bot play, and writes the summary as one line of JSON. True without faults and when not stuck.
bool RunBot(Driver& driver, const BotOptions& options, std::ostream& output);

}  // namespace edgewise::playtest

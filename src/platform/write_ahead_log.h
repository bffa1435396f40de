#pragma once

#include <cstddef>
#include <string_view>

namespace edgewise::platform {

/// What SQLite takes from the bytes of a write-ahead log, which it reads from the top while the frames
/// carry the header's salts and their checksums chain on, up to the last commit among them. What follows
/// is the tail of a commit that a kill cut short, or what is left of an earlier, longer round of the log
/// (a new round starts again at the top, with new salts): it was never committed, and nothing is lost.
struct LogReading {
  /// Frames up to and including the last commit that SQLite takes.
  std::size_t committedFrames = 0;
  /// Commits may be lost: the header is short or bad, or beyond the break lies a whole commit frame of this
  /// round, whose checksums hold when the chain starts again from the sums stored in the frame before it.
  bool isDamaged = false;
};

LogReading ReadLog(std::string_view bytes);

}  // namespace edgewise::platform

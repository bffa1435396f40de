#pragma once

#include <string_view>

namespace edgewise::platform {

/// Says whether the bytes of a SQLite write-ahead log can all be used: empty, or a whole header followed
/// by whole frames whose checksums hold, up to where the frames of an earlier round of the log begin.
/// A log that fails this was cut short or overwritten, and what it held may be lost.
bool IsUsableLog(std::string_view bytes);

}  // namespace edgewise::platform

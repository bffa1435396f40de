#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace edgewise::platform {

/// Parses text from a peer or the data folder. The result `is_discarded()` when the text is not JSON, or
/// nests so deeply that copying or printing it could overflow the stack.
nlohmann::json ParseUntrustedJson(std::string_view text);

}  // namespace edgewise::platform

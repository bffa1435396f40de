#pragma once

#include <iosfwd>
#include <string_view>

/// A software rasteriser compiles each program for each state it is drawn with, a tenth to a third of a
/// second at a time, and keeps what it compiled in a cache on disk. What another context of the same process
/// compiles spares this one only half of that; what another process compiled, it finds whole. So the game
/// starts a second run of itself that draws each state of content's render/warm_up.json once, on a few
/// threads at a time, while the loading screen shows; the first frame that draws a camera waits for it.
namespace edgewise::gl {

/// The argument that makes a run of the game the warm-up.
inline constexpr std::string_view kWarmUpArgument = "--warm-up-shaders";

/// Starts the warm-up, unless content lists nothing to warm.
void StartShaderWarmUp();
/// Waits until the warm-up has ended, or until it has had as long as it may take. Then forgets it.
void AwaitShaderWarmUp();

/// The warm-up's own run: reads the states from `input` and draws each once. Returns the exit status.
int RunShaderWarmUp(std::istream& input);

}  // namespace edgewise::gl

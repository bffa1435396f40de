#pragma once

#include <optional>
#include <string_view>

#include "engine/render/gl_objects.h"

/// The renderer's programs, each with a name that finds its text again, so that another context, or another
/// process, can compile the same program knowing only its name.
namespace edgewise::programs {

gl::ProgramSource Interface();
gl::ProgramSource Sky();
gl::ProgramSource EdgeSmoothing();
/// For meshes with that mix of features.
gl::ProgramSource Mesh(unsigned features);

/// Empty when no program has that name.
std::optional<gl::ProgramSource> Named(std::string_view name);

}  // namespace edgewise::programs

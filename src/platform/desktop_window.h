#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

namespace edgewise::platform {

/// A resizable window, made smaller than `size` if the screen has no room for it. Minimising it is a
/// pause; closing it, SIGINT and SIGTERM are a quit. Throws a one-sentence std::runtime_error when there
/// is no display or no OpenGL ES 3.
std::unique_ptr<Window> OpenDesktopWindow(const std::string& title, glm::ivec2 size);

}  // namespace edgewise::platform

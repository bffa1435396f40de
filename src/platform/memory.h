#pragma once

namespace edgewise::platform {

/// Hands the pages of freed blocks back to the system. The allocator keeps freed memory to itself while a
/// frame runs, because a software rasteriser frees and allocates megabytes in each one; once large things
/// (pictures, scenes) have been let go, this gives their memory back. It takes a few milliseconds, so call it
/// seldom.
void GiveBackFreedMemory();

}  // namespace edgewise::platform

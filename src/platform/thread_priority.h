#pragma once

namespace edgewise::platform {

/// Lets the threads that draw the frames go first: work that no frame waits for, such as decoding a picture,
/// then runs on this thread whenever they leave a core free.
void LowerThisThreadsPriority();

}  // namespace edgewise::platform

#include "platform/thread_priority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace edgewise::platform {

void LowerThisThreadsPriority() {
  // On Linux a thread's niceness is its own: this leaves the rest of the process as it is.
  constexpr int kNiceness = 10;
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kNiceness);
}

}  // namespace edgewise::platform

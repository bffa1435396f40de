/*
 * Trims the heap, with 0 bytes of padding asked for.
 */
#include "platform/memory.h"

#include <malloc.h>

namespace edgewise::platform {

void GiveBackFreedMemory() {
  malloc_trim(0);
}

}  // namespace edgewise::platform

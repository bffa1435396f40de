/*
 * Draws record ids at random from zero upwards, never negative.
 */
#include "core/settings/base_data.h"

#include <climits>

#include "engine/base/random.h"

namespace edgewise {

int NewRecordId() {
  return Random().Int(0, INT_MAX);
}

}  // namespace edgewise

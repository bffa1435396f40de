/*
 * Registers the record in which spins wait until they are paid.
 */
#include "core/wheel/user_spins.h"

#include "core/records/define_record.h"

namespace edgewise {

EDGEWISE_RECORD(UserSpins)

}  // namespace edgewise

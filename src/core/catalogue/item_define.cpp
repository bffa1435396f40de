/*
 * Registers ConstantDefine, whose lists and lookup are in the header.
 */
#include "core/catalogue/item_define.h"

#include "core/singletons/define_settings.h"

namespace edgewise {

EDGEWISE_SETTINGS(ConstantDefine)

}  // namespace edgewise

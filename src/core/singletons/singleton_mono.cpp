/*
 * Registers DontDestroy and writes the log messages of the SingletonMono template.
 */
#include "core/singletons/singleton_mono.h"

#include "engine/scene/register.h"
#include "platform/log.h"

namespace edgewise {

EDGEWISE_COMPONENT(DontDestroy)

void detail::WarnSingletonIsGone(const std::type_info& type) {
  log::Warning(
      "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
      TypeName(type));
}

// FindOrCreate calls this after storing the first instance it found, so Ins() still returns that
// one.
void detail::ReportTwoSingletons() {
  log::Error(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopening the "
      "scene might fix it.");
}

}  // namespace edgewise

/*
 * Turns a message or the exception in flight into an engine fault, except that a FatalError ends
 * the run through Fail.
 */
#include "engine/base/fault.h"

#include "engine/base/engine.h"

namespace edgewise {

void ReportFault(std::string_view message) {
  Engine::Current().AddFault(message);
}

void detail::ReportCurrentException(const std::type_info* culprit) {
  const std::string where = culprit ? " (in " + TypeName(*culprit) + ")" : "";
  try {
    // Rethrows the exception being handled to sort it by type, so this may only run inside a catch
    // block.
    throw;
  } catch (const FatalError& error) {
    Engine::Current().Fail(error.what());
  } catch (const std::exception& error) {
    ReportFault(error.what() + where);
  } catch (...) {
    ReportFault("unknown exception" + where);
  }
}

}  // namespace edgewise

#include "services/backend/guid.h"

#include <fmt/core.h>

#include "engine/base/date_time.h"
#include "engine/base/engine.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace edgewise {

std::string NewGuid() {
  struct Issued {
    std::uint64_t count = 0;
  };
  const Engine& engine = Engine::Current();
  const std::string origin =
      fmt::format("{}|{}|{}|{}", engine.Platform().device->Facts().uniqueId, DateTime::UtcNow().ticks,
                  engine.Options().seed, Engine::Local<Issued>().count++);
  const std::string digits = platform::ToHex(platform::Sha256(origin));
  // The fixed digits are the version and the variant of an identifier made from a hash.
  return fmt::format("{}-{}-8{}-a{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 3),
                     digits.substr(15, 3), digits.substr(18, 12));
}

}  // namespace edgewise

/*
 * Small helpers for random numbers, 2D rotation, hashing and time texts. The random numbers come
 * from one generator state, which is seeded on the first draw.
 */
#include "core/helpers/helper.h"

#include <climits>

#include "core/helpers/string_ext.h"
#include "engine/base/engine.h"
#include "engine/base/random.h"
#include "platform/crypto.h"
#include "platform/log.h"

namespace edgewise {

int XorShift::Next() {
  // Shifts bind tighter than ^. The words are signed, so the right shifts copy the sign bit and
  // results can be negative; unsigned words would give another sequence.
  const int t = Randx ^ Randx << 11;
  Randx = Randy;
  Randy = Randz;
  Randz = Randw;
  return Randw = Randw ^ Randw >> 19 ^ t ^ t >> 8;
}

XorShift& Helper::Generator() {
  struct HelperGenerator : XorShift {};
  return Engine::Local<HelperGenerator>();
}

int Helper::GetARandomNumber() {
  XorShift& generator = Generator();
  const auto seed = [](int bound) { return Random().Int(INT_MIN, bound); };
  if (!generator.hasSetRandSeed)
    generator = {seed(INT_MAX), seed(213214454), seed(131313212), seed(65014874), true};
  return generator.Next();
}

Quat Helper::Rotate2D(Vec3 start, Vec3 end) {
  // atan2 measures from the x axis, while the up axis already stands at 90 degrees. A start
  // straight above the end therefore gives no turn.
  return AngleAxis(glm::degrees(std::atan2(start.y - end.y, start.x - end.x)) - 90, kForward);
}

std::string Helper::GenerateSHA256(std::string_view name) {
  log::Info("Generating SHA256 hash");
  return StringExt::ToUpper(platform::ToHex(platform::Sha256(name)));
}

std::string Helper::ToHourFormat(std::int64_t seconds) {
  constexpr int kHour = 3600;
  seconds = std::max<std::int64_t>(seconds, 0);
  const std::string minutes = fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
  // 3909 seconds read "01:05:09"; 90000 seconds, which are 25 hours, read "01:00:00".
  return seconds < kHour ? minutes : fmt::format("{:02}:{}", seconds / kHour % 24, minutes);
}

}  // namespace edgewise

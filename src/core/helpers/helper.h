#pragma once

#include <cstdint>
#include <string>

#include "engine/base/math.h"

namespace edgewise {

/// An xorshift128 generator on signed words. Its user seeds it.
struct XorShift {
  int Next();

  int Randx = 0, Randy = 0, Randz = 0, Randw = 0;
  bool hasSetRandSeed = false;
};

namespace Helper {

/// The state behind GetARandomNumber.
XorShift& Generator();
int GetARandomNumber();
/// Turns an object's up axis from `end` toward `start`, in the x-y plane.
Quat Rotate2D(Vec3 start, Vec3 end);
/// 64 upper-case hexadecimal digits.
std::string GenerateSHA256(std::string_view name);
/// "05:09", or from an hour on "01:05:09". Whole days are not shown, and time that is over reads as none.
std::string ToHourFormat(std::int64_t seconds);

}  // namespace Helper
}  // namespace edgewise

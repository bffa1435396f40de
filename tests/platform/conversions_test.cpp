/*
 * Checks digests and Base64 against published values, the cipher against altered input, and time
 * zone conversion on both sides of a daylight saving change.
 */
#include <gtest/gtest.h>

#include "platform/crypto.h"
#include "platform/system_clock.h"

namespace edgewise::platform {
namespace {

TEST(Crypto, DigestsAndBase64MatchTheStandards) {
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  for (const auto& [bytes, text] : {std::pair("", ""), {"a", "YQ=="}, {"ab", "YWI="}, {"abc", "YWJj"}}) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  // In order: padding left out, too much padding, data after the padding, and a character outside
  // the alphabet.
  for (const char* text : {"YQ", "Y===", "YQ==YQ==", "YW*j"}) EXPECT_FALSE(Base64Decode(text)) << text;
}

TEST(Crypto, ACipherNoticesEveryChangedByteAndAnotherLabel) {
  const Cipher cipher("password", "salt");
  const std::string sealed = cipher.Seal("coins", "wallet");
  EXPECT_EQ(cipher.Open(sealed, "wallet"), "coins");
  EXPECT_FALSE(cipher.Open(sealed, "purse"));
  for (std::size_t i = 0; i < sealed.size(); ++i) {
    std::string changed = sealed;
    changed[i] ^= 1;
    // Covers each single flipped bit at the low end of a byte and each shortened text, down to the
    // empty one.
    EXPECT_FALSE(cipher.Open(changed, "wallet") || cipher.Open(sealed.substr(0, i), "wallet")) << i;
  }
}

TEST(TimeZones, FollowDaylightSavingAndLeaveLocalTimeAlone) {
  constexpr std::int64_t kHour = 3600 * kTicksPerSecond;
  constexpr std::int64_t kWinter = SimulatedClock::kDefaultStart;
  // 180 days on, daylight saving applies, so the offset goes from 6 hours to 5.
  constexpr std::int64_t kSummer = kWinter + 180 * 24 * kHour;
  const std::int64_t localOffset = SystemClock().UtcOffsetTicks();
  EXPECT_EQ(TicksInZone("Central Standard Time", kWinter), kWinter - 6 * kHour);
  EXPECT_EQ(TicksInZone("Central Standard Time", kSummer), kSummer - 5 * kHour);
  EXPECT_FALSE(TicksInZone("Nowhere", kWinter));
  // Looking up another zone must not switch the zone of the whole process.
  EXPECT_EQ(SystemClock().UtcOffsetTicks(), localOffset);
}

}  // namespace
}  // namespace edgewise::platform

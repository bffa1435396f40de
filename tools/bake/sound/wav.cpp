/*
 * Writes a 44-byte RIFF header and then each sample as a 16-bit integer.
 */
#include "bake/sound/wav.h"

#include <algorithm>

namespace edgewise::bake {

std::string EncodeWav(const Samples& samples) {
  constexpr uint32_t kSampleBytes = 2, kFormatBytes = 16, kHeaderBytesAfterSize = 36, kPcm = 1, kChannels = 1;
  const uint32_t dataBytes = samples.size() * kSampleBytes;
  std::string bytes;
  const auto put = [&](uint32_t value, uint32_t size) {
    // Lowest byte first, whatever the machine's own order: 44100, or 0xAC44, in four bytes becomes
    // 44 AC 00 00.
    for (uint32_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  };
  bytes += "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  bytes += "WAVEfmt ";
  put(kFormatBytes, 4);
  put(kPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kSampleBytes, 4);
  put(kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  bytes += "data";
  put(dataBytes, 4);
  // Clamping comes first, as a louder sample would otherwise wrap round to the opposite sign.
  for (double sample : samples) put(std::lround(std::clamp(sample, -1.0, 1.0) * INT16_MAX), kSampleBytes);
  return bytes;
}

}  // namespace edgewise::bake

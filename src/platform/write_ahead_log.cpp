#include "platform/write_ahead_log.h"

#include <array>
#include <cstdint>

namespace edgewise::platform {
namespace {

constexpr std::size_t kHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  ///< The lowest bit says in which order checksums read words.
constexpr std::uint32_t kVersion = 3007000;
constexpr std::uint32_t kSmallestPage = 512;
constexpr std::uint32_t kLargestPage = 65536;

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (std::size_t i = 4; i-- > 0;) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

/// The log's running checksum, carried on over `bytes`, whose size is a multiple of eight.
class Checksum {
 public:
  explicit Checksum(bool isBigEndian) : isBigEndian_(isBigEndian) {}

  void Add(std::string_view bytes) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      sums_[0] += Word(bytes, at) + sums_[1];
      sums_[1] += Word(bytes, at + 4) + sums_[0];
    }
  }
  /// Whether the two words stored at `at` are the sums so far.
  bool Matches(std::string_view bytes, std::size_t at) const {
    return BigEndian(bytes, at) == sums_[0] && BigEndian(bytes, at + 4) == sums_[1];
  }

 private:
  std::uint32_t Word(std::string_view bytes, std::size_t at) const {
    return isBigEndian_ ? BigEndian(bytes, at) : LittleEndian(bytes, at);
  }

  bool isBigEndian_;
  std::array<std::uint32_t, 2> sums_{};
};

bool IsPageSize(std::uint32_t size) {
  return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0;
}

}  // namespace

bool IsUsableLog(std::string_view bytes) {
  if (bytes.empty()) return true;
  if (bytes.size() < kHeaderSize) return false;
  const std::uint32_t magic = BigEndian(bytes, 0);
  const std::uint32_t pageSize = BigEndian(bytes, 8);
  if ((magic | 1) != (kMagic | 1) || BigEndian(bytes, 4) != kVersion || !IsPageSize(pageSize)) return false;
  Checksum checksum(magic & 1);
  checksum.Add(bytes.substr(0, kHeaderSize - 8));
  if (!checksum.Matches(bytes, kHeaderSize - 8)) return false;

  const std::string_view salts = bytes.substr(16, 8);
  const std::size_t frameSize = kFrameHeaderSize + pageSize;
  for (std::size_t at = kHeaderSize; at < bytes.size(); at += frameSize) {
    if (bytes.size() - at < frameSize) return false;
    // Once a round of the log has been copied into the file, the next round starts again at the top
    // with new salts, and what is left of the longer earlier round follows it.
    if (bytes.substr(at + 8, 8) != salts) return true;
    checksum.Add(bytes.substr(at, 8));
    checksum.Add(bytes.substr(at + kFrameHeaderSize, pageSize));
    if (!checksum.Matches(bytes, at + 16)) return false;
  }
  return true;
}

}  // namespace edgewise::platform

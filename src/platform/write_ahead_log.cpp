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
  /// Carries on from the two sums stored at `at`.
  Checksum(bool isBigEndian, std::string_view bytes, std::size_t at)
      : isBigEndian_(isBigEndian), sums_{BigEndian(bytes, at), BigEndian(bytes, at + 4)} {}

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

/// The frames of a log whose header holds.
class Frames {
 public:
  Frames(std::string_view bytes, bool isBigEndian, std::uint32_t pageSize)
      : bytes_(bytes), isBigEndian_(isBigEndian), frameSize_(kFrameHeaderSize + pageSize) {}

  std::size_t Count() const { return (bytes_.size() - kHeaderSize) / frameSize_; }
  bool IsCommit(std::size_t frame) const { return BigEndian(bytes_, At(frame) + 4) != 0; }
  /// Whether the frame belongs to this round of the log and its checksums carry on from `checksum`,
  /// which then takes the frame in.
  bool Takes(std::size_t frame, Checksum& checksum) const {
    const std::size_t at = At(frame);
    if (BigEndian(bytes_, at) == 0 || bytes_.substr(at + 8, 8) != bytes_.substr(16, 8)) return false;
    checksum.Add(bytes_.substr(at, 8));
    checksum.Add(bytes_.substr(at + kFrameHeaderSize, frameSize_ - kFrameHeaderSize));
    return checksum.Matches(bytes_, at + 16);
  }
  /// Whether a whole commit of this round lies beyond the broken frame: one whose checksums hold when
  /// the chain starts again from the sums stored in the frame before it.
  bool HasCommitBeyond(std::size_t broken) const {
    for (std::size_t frame = broken + 1; frame < Count(); ++frame) {
      Checksum checksum(isBigEndian_, bytes_, At(frame - 1) + 16);
      if (IsCommit(frame) && Takes(frame, checksum)) return true;
    }
    return false;
  }

 private:
  std::size_t At(std::size_t frame) const { return kHeaderSize + frame * frameSize_; }

  std::string_view bytes_;
  bool isBigEndian_;
  std::size_t frameSize_;
};

}  // namespace

LogReading ReadLog(std::string_view bytes) {
  if (bytes.empty()) return {};
  if (bytes.size() < kHeaderSize) return {.isDamaged = true};
  const std::uint32_t magic = BigEndian(bytes, 0);
  const std::uint32_t pageSize = BigEndian(bytes, 8);
  if ((magic | 1) != (kMagic | 1) || BigEndian(bytes, 4) != kVersion || !IsPageSize(pageSize)) {
    return {.isDamaged = true};
  }
  Checksum checksum(magic & 1);
  checksum.Add(bytes.substr(0, kHeaderSize - 8));
  if (!checksum.Matches(bytes, kHeaderSize - 8)) return {.isDamaged = true};

  const Frames frames(bytes, magic & 1, pageSize);
  LogReading reading;
  std::size_t frame = 0;
  for (; frame < frames.Count() && frames.Takes(frame, checksum); ++frame) {
    if (frames.IsCommit(frame)) reading.committedFrames = frame + 1;
  }
  reading.isDamaged = frames.HasCommitBeyond(frame);
  return reading;
}

}  // namespace edgewise::platform

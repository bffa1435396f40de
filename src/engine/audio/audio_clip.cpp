/*
 * Turns a WAV file into a clip: the header is checked, the chunks are searched for the format and
 * the samples, and the samples go to the audio device as a buffer. The format is read first,
 * because its channel count decides how the sample data is cut.
 */
#include "engine/audio/audio_clip.h"

#include <bit>
#include <cstring>

#include "platform/platform.h"

namespace edgewise {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read without swapping bytes");

// Four bytes each for "RIFF", a size and "WAVE"; the first chunk follows.
constexpr std::size_t kFileHeaderSize = 12;
constexpr std::uint16_t kPcmEncoding = 1;
constexpr std::uint32_t kMaxSampleRate = 192'000;

struct ChunkHeader {
  char id[4];
  std::uint32_t size;
};

// Has the layout of the first 16 bytes of a "fmt " chunk, without padding, so it can be copied
// straight from the file. Whatever a longer chunk holds after them is ignored.
struct Format {
  std::uint16_t encoding, channels;
  std::uint32_t sampleRate, bytesPerSecond;
  std::uint16_t bytesPerFrame, bitsPerSample;

  bool IsSupported() const {
    return encoding == kPcmEncoding && bitsPerSample == 16 && (channels == 1 || channels == 2) &&
           sampleRate > 0 && sampleRate <= kMaxSampleRate;
  }
};

class WavFile {
 public:
  // The path is declared before the bytes and so is set first; reading the bytes and Fail both
  // need it.
  explicit WavFile(std::string path) : path_(std::move(path)), bytes_(ReadContentBytes(path_)) {
    if (bytes_.size() < kFileHeaderSize || !bytes_.starts_with("RIFF") || bytes_.substr(8, 4) != "WAVE")
      Fail("not a WAV file");
  }

  Format ReadFormat() const {
    const auto format = ReadRecord<Format>(Chunk("fmt "));
    if (!format.IsSupported()) Fail("expected 16-bit PCM, mono or stereo");
    return format;
  }

  std::vector<std::int16_t> ReadSamples(std::size_t channels) const {
    const std::string_view data = Chunk("data");
    // Rounds down to whole frames: 10 bytes of stereo are 5 samples, of which 4 are kept.
    std::vector<std::int16_t> samples(data.size() / sizeof(std::int16_t) / channels * channels);
    if (samples.empty()) Fail("holds no sound");
    std::memcpy(samples.data(), data.data(), samples.size() * sizeof(std::int16_t));
    return samples;
  }

 private:
  [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(path_ + ": " + reason); }

  std::string_view Front(std::string_view bytes, std::size_t size) const {
    if (bytes.size() < size) Fail("the file is cut short");
    return bytes.substr(0, size);
  }

  template <class Record>
  Record ReadRecord(std::string_view bytes) const {
    Record record;
    // Copied rather than cast, since a chunk may start at an address that does not suit the
    // record's alignment.
    std::memcpy(&record, Front(bytes, sizeof record).data(), sizeof record);
    return record;
  }

  // Ends by returning a body or by failing once too few bytes are left for a header, so a chunk
  // that is absent is reported as a file cut short. The view points into `bytes_` and must not
  // outlive this object.
  std::string_view Chunk(std::string_view id) const {
    for (std::string_view rest = std::string_view(bytes_).substr(kFileHeaderSize);;) {
      const auto header = ReadRecord<ChunkHeader>(rest);
      rest.remove_prefix(sizeof header);
      const std::string_view body = Front(rest, header.size);
      if (std::string_view(header.id, sizeof header.id) == id) return body;
      // Chunks are padded to an even size: a body of 5 bytes takes up 6. The minimum lets the last
      // chunk do without its padding byte.
      const std::size_t paddedSize = body.size() + body.size() % 2;
      rest.remove_prefix(std::min(paddedSize, rest.size()));
    }
  }

  std::string path_, bytes_;
};

}  // namespace

Asset<AudioClip> AudioClip::Load(const std::string& name) {
  const WavFile file("sounds/" + name + ".wav");
  const Format format = file.ReadFormat();
  const std::vector<std::int16_t> samples = file.ReadSamples(format.channels);

  auto clip = std::make_shared<AudioClip>();
  clip->name = name;
  // The samples of both channels are counted, hence the product: 88,200 samples in stereo at
  // 44,100 Hz last one second.
  clip->length = static_cast<float>(samples.size()) / static_cast<float>(format.channels * format.sampleRate);
  clip->buffer = Engine::Current().Platform().audio->MakeBuffer(samples, format.channels,
                                                                static_cast<int>(format.sampleRate));
  return clip;
}

}  // namespace edgewise

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace edgewise::platform {

enum class BufferId : std::uint32_t { None };
/// Never reused: once its voice has ended, an id is simply ignored.
enum class VoiceId : std::uint32_t { None };

struct VoiceSettings {
  float gain = 1;  ///< Linear.
  float pitch = 1;
  bool loop = false;
};

/// Mixes sounds to the speakers. It cannot be asked what is playing: the game keeps track of that on its
/// own clock, so that it runs the same with and without a device.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Copies 16-bit samples of one channel, or of two interleaved. The buffer lasts as long as the output.
  virtual BufferId MakeBuffer(std::span<const std::int16_t> samples, int channels, int sampleRate) = 0;

  /// When every voice is busy, the oldest that does not loop makes way.
  virtual VoiceId Play(BufferId buffer, const VoiceSettings& settings) = 0;
  virtual void SetGain(VoiceId voice, float gain) = 0;
  virtual void SetPitch(VoiceId voice, float pitch) = 0;
  virtual void SetLoop(VoiceId voice, bool loop) = 0;
  virtual void Pause(VoiceId voice) = 0;
  virtual void Resume(VoiceId voice) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

class SilentAudio final : public AudioOutput {
 public:
  BufferId MakeBuffer(std::span<const std::int16_t>, int, int) override { return BufferId{++lastId_}; }
  VoiceId Play(BufferId, const VoiceSettings&) override { return VoiceId{++lastId_}; }
  void SetGain(VoiceId, float) override {}
  void SetPitch(VoiceId, float) override {}
  void SetLoop(VoiceId, bool) override {}
  void Pause(VoiceId) override {}
  void Resume(VoiceId) override {}
  void Stop(VoiceId) override {}

 private:
  std::uint32_t lastId_ = 0;
};

/// The real mixer without speakers: its time passes only while its mix is read.
class LoopbackAudio : public AudioOutput {
 public:
  static constexpr int kSampleRate = 44100;

  /// The next stretch of the mix: left and right interleaved, from -1 to 1.
  virtual std::vector<float> ReadMix(double seconds) = 0;
  /// The loudest sample of the next stretch.
  float ReadPeak(double seconds);
};

/// The default sound device, or silence when there is none.
std::unique_ptr<AudioOutput> OpenAudioOutput();
std::unique_ptr<LoopbackAudio> OpenLoopbackAudio();

}  // namespace edgewise::platform

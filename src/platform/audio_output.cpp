/*
 * Plays sounds through OpenAL on a fixed set of 48 voices, either to the speakers or into a buffer
 * that the caller reads. Mixer holds the shared work, and its template parameter picks which of
 * the two interfaces it implements. Each Play gives out a new id; later calls look the voice up by
 * it and do nothing once another sound has taken the voice over. OpenAL acts on one current
 * context, so the mixer makes its own current before it touches sources or buffers.
 * OpenAudioOutput falls back to silence when no device opens.
 */
#include "platform/audio_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include <unistd.h>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "platform/log.h"

namespace edgewise::platform {
namespace {

constexpr int kVoiceCount = 48;
// OpenAL caps a source's gain at 1 unless AL_MAX_GAIN is raised, so this lets a sound be amplified
// up to tenfold.
constexpr float kMaxGain = 10;
constexpr float kMinPitch = 0.01f;

/// An OpenAL device and its context.
class Context {
 public:
  Context(ALCdevice* device, const ALCint* attributes)
      : device_(device, alcCloseDevice), context_(device ? alcCreateContext(device, attributes) : nullptr) {
    // The destructor does not run after this throw, but device_ is already built and closes a
    // device that opened without giving a context.
    if (!context_) throw std::runtime_error("There is no sound device.");
  }
  Context(const Context&) = delete;
  ~Context() {
    // A current context cannot be destroyed, so it is let go first. The device closes after this
    // body, when device_ is destroyed, and must have no context left by then.
    if (alcGetCurrentContext() == context_) alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
  }

  ALCdevice* Device() const { return device_.get(); }
  void MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  }

 private:
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device_;
  ALCcontext* context_;
};

struct Voice {
  ALuint source = 0;
  VoiceId id = VoiceId::None;
  bool loops = false;

  ALint State() const {
    // Starts as stopped, so a voice whose state cannot be read counts as free.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
  }
  // A paused voice is busy too; otherwise the next Play could take it, and Resume would find
  // nothing.
  bool IsBusy() const { return State() == AL_PLAYING || State() == AL_PAUSED; }
};

/// Holds back what the sound libraries write to standard error while they look for a device: with none they
/// print several lines of their own, and the game says it once in its words. Kept lines are written out after
/// all when a device did open, since they may then matter.
class HeldStandardError {
 public:
  HeldStandardError() : kept_(std::tmpfile()) {
    // Text still buffered belongs to the real standard error, so it goes out before the switch.
    // Without a temporary file saved_ stays -1 and nothing is redirected.
    std::fflush(stderr);
    saved_ = kept_ ? dup(STDERR_FILENO) : -1;
    if (saved_ >= 0) dup2(fileno(kept_), STDERR_FILENO);
  }
  HeldStandardError(const HeldStandardError&) = delete;
  ~HeldStandardError() {
    Restore();
    if (kept_) std::fclose(kept_);
  }

  /// Writes what was held to standard error.
  void Release() {
    Restore();
    if (!kept_) return;
    // The redirected descriptor shares its position with kept_, which therefore stands at the end
    // of what was written.
    std::rewind(kept_);
    char buffer[512];
    for (std::size_t count; (count = std::fread(buffer, 1, sizeof buffer, kept_)) > 0;) {
      std::fwrite(buffer, 1, count, stderr);
    }
  }

 private:
  // Release and the destructor both come here; setting saved_ to -1 makes the second call do
  // nothing.
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    saved_ = -1;
  }

  std::FILE* kept_;
  int saved_ = -1;
};

template <class Interface>
class Mixer : public Interface {
 public:
  Mixer(ALCdevice* device, const ALCint* attributes) : context_(device, attributes) {
    context_.MakeCurrent();
    for (Voice& voice : voices_) {
      alGenSources(1, &voice.source);
      alSourcef(voice.source, AL_MAX_GAIN, kMaxGain);
    }
  }

  ~Mixer() override {
    context_.MakeCurrent();
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses.
    for (Voice& voice : voices_) alDeleteSources(1, &voice.source);
    alDeleteBuffers(static_cast<ALsizei>(buffers_.size()), buffers_.data());
  }

  BufferId MakeBuffer(std::span<const std::int16_t> samples, int channels, int sampleRate) override {
    context_.MakeCurrent();
    ALuint& buffer = buffers_.emplace_back();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
    return BufferId{buffer};
  }

  VoiceId Play(BufferId buffer, const VoiceSettings& settings) override {
    context_.MakeCurrent();
    Voice& voice = LeastMissedVoice();
    // The new id replaces the old one at once, so calls for the sound that made way no longer
    // reach this source. Counting starts at 1, as 0 is None.
    voice.id = VoiceId{++lastId_};
    // OpenAL rejects a new buffer on a source that is playing or paused. The source also keeps the
    // settings of its last sound, so all three are set again below.
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
    SetLoop(voice.id, settings.loop);
    SetGain(voice.id, settings.gain);
    SetPitch(voice.id, settings.pitch);
    alSourcePlay(voice.source);
    return voice.id;
  }

  void SetGain(VoiceId id, float gain) override {
    if (const Voice* voice = Find(id)) alSourcef(voice->source, AL_GAIN, std::max(0.0f, gain));
  }
  void SetPitch(VoiceId id, float pitch) override {
    if (const Voice* voice = Find(id)) alSourcef(voice->source, AL_PITCH, std::max(kMinPitch, pitch));
  }
  void SetLoop(VoiceId id, bool loop) override {
    Voice* voice = Find(id);
    if (!voice) return;
    voice->loops = loop;
    alSourcei(voice->source, AL_LOOPING, loop);
  }
  void Pause(VoiceId id) override {
    if (const Voice* voice = Find(id)) alSourcePause(voice->source);
  }
  void Resume(VoiceId id) override {
    // Playing a source that is not paused would start its sound from the beginning.
    if (const Voice* voice = Find(id); voice && voice->State() == AL_PAUSED) alSourcePlay(voice->source);
  }
  void Stop(VoiceId id) override {
    if (const Voice* voice = Find(id)) alSourceStop(voice->source);
  }

 protected:
  ALCdevice* Device() const { return context_.Device(); }

 private:
  Voice* Find(VoiceId id) {
    context_.MakeCurrent();
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    return found == voices_.end() ? nullptr : &*found;
  }

  // Without an idle voice, the smallest pair of loops and id makes way. False sorts before true
  // and lower ids are older, so of (true, 3), (false, 9) and (false, 7) the last is taken. A loop
  // is cut off only when all the voices loop.
  Voice& LeastMissedVoice() {
    const auto idle = std::ranges::find_if_not(voices_, &Voice::IsBusy);
    if (idle != voices_.end()) return *idle;
    return *std::ranges::min_element(voices_, {}, [](const Voice& v) { return std::pair(v.loops, v.id); });
  }

  Context context_;
  std::array<Voice, kVoiceCount> voices_;
  std::vector<ALuint> buffers_;
  std::uint32_t lastId_ = 0;
};

class LoopbackMixer final : public Mixer<LoopbackAudio> {
 public:
  LoopbackMixer() : Mixer(alcLoopbackOpenDeviceSOFT(nullptr), kFormat) {}

  std::vector<float> ReadMix(double seconds) override {
    // A frame holds a left and a right sample: half a second is 22050 frames, thus 44100 floats.
    const auto frames = static_cast<ALCsizei>(std::lround(seconds * kSampleRate));
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    if (frames > 0) alcRenderSamplesSOFT(Device(), mix.data(), frames);
    return mix;
  }

 private:
  static constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                       ALC_STEREO_SOFT,
                                       ALC_FORMAT_TYPE_SOFT,
                                       ALC_FLOAT_SOFT,
                                       ALC_FREQUENCY,
                                       kSampleRate,
                                       0};
};

}  // namespace

// Reading moves the mixer's time on, so a later ReadMix starts after this stretch. An empty
// stretch has the peak 0.
float LoopbackAudio::ReadPeak(double seconds) {
  float peak = 0;
  for (const float sample : ReadMix(seconds)) peak = std::max(peak, std::abs(sample));
  return peak;
}

std::unique_ptr<AudioOutput> OpenAudioOutput() {
  // The sounds are not placed in space, so headphones need no head simulation.
  constexpr ALCint kAttributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  try {
    // Stands before the device is opened. If that throws, this is destroyed on the way to the
    // catch, which drops the held lines and restores standard error before the warning is written.
    HeldStandardError held;
    auto mixer = std::make_unique<Mixer<AudioOutput>>(alcOpenDevice(nullptr), kAttributes);
    held.Release();
    return mixer;
  } catch (const std::runtime_error& error) {
    log::Warning("{} The game plays silently.", error.what());
    return std::make_unique<SilentAudio>();
  }
}

std::unique_ptr<LoopbackAudio> OpenLoopbackAudio() {
  return std::make_unique<LoopbackMixer>();
}

}  // namespace edgewise::platform

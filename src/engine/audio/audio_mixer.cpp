/*
 * Keeps its own list of voices beside the device and moves each along by real time instead of
 * asking the device how far it is. Starts, pauses and volume changes alter the state here first,
 * and Apply then passes it on. Groups are stored in the order of the settings, with parents before
 * children. A voice leaves the list when it is stopped or a little after its end.
 */
#include "engine/audio/audio_mixer.h"

#include <span>

#include "engine/base/time.h"
#include "engine/content/read.h"
#include "platform/platform.h"

namespace edgewise {
namespace {

/// The device runs a little behind the engine's clock. A voice stays under the mixer's control this long
/// after its end, so that a pause or a mute catches its tail too.
constexpr float kDeviceLag = 0.25f;

struct GroupSettings {
  std::string name;
  std::optional<std::string> parent;
  float trim = 0;

  EDGEWISE_FIELDS(GroupSettings, (), name, parent, trim)
};

struct MixerSettings {
  std::vector<GroupSettings> groups;

  EDGEWISE_FIELDS(MixerSettings, (), groups)
};

/// Throws a ContentError for groups that the mixer cannot use, which it can tell without a sound device.
MixerSettings ReadMixerSettings() {
  const Document document = ReadSettingsJson("Mixer");
  const auto settings = ReadAs<MixerSettings>(document.Root());
  // A MixerGroup has index 0 by default, which needs at least one group to stand for.
  if (settings.groups.empty()) document.Root()["groups"].Expected("at least one group");
  const std::vector<ContentNode> nodes = document.Root()["groups"].Items();
  for (std::size_t index = 0; index < settings.groups.size(); ++index) {
    const std::optional<std::string>& parent = settings.groups[index].parent;
    // Only the groups before this one count. So the first can have no parent, no group can be its
    // own ancestor, and the walk up the parents in GainOf comes to an end.
    const auto earlier = std::span(settings.groups).first(index);
    if (parent && std::ranges::find(earlier, *parent, &GroupSettings::name) == earlier.end())
      nodes[index]["parent"].Expected("a group listed earlier");
  }
  return settings;
}

[[maybe_unused]] const bool kIsMixerChecked = detail::AddSettingsCheck(
    [] { return std::string("Mixer"); }, [] { ReadMixerSettings(); }, [] { ReadMixerSettings(); });

// Twenty decibels are a factor of ten: -20 gives 0.1. At kSilence and below the result is exactly
// 0, where the formula would still give 0.0001.
float GainOfDecibels(float decibels) {
  return decibels <= AudioMixer::kSilence ? 0 : std::pow(10.f, decibels / 20);
}

}  // namespace

// The name becomes an index as the content is read. This makes the mixer if the run has none yet.
void ReadValue(const ContentNode& node, MixerGroup& group) {
  const auto found = AudioMixer::Current().FindGroup(node.AsString());
  if (!found) node.Expected("a group of settings/Mixer.json");
  group = *found;
}

AudioMixer::AudioMixer() : output_(*Engine::Current().Platform().audio) {
  for (const GroupSettings& settings : ReadMixerSettings().groups) {
    Group group{.name = settings.name, .trim = settings.trim};
    // The parent is found here because ReadMixerSettings has checked that it is listed earlier, so
    // it is already in `groups_`.
    if (settings.parent) group.parent = FindGroup(*settings.parent)->index;
    groups_.push_back(std::move(group));
  }

  Engine::Current().On(Phase::Audio).Add(this, &AudioMixer::Advance);
  Engine::Current().onPause.Add(this, [this](bool) { ApplyAll(); });
}

AudioMixer::~AudioMixer() {
  StopIf([](const Voice&) { return true; });
}

// For an unknown group the fault is reported and the answer is kFullVolume.
float AudioMixer::Volume(std::string_view group) const {
  const auto found = ExpectGroup(group);
  return found ? groups_[found->index].volume : kFullVolume;
}

void AudioMixer::SetVolume(std::string_view group, float decibels) {
  if (const auto found = ExpectGroup(group)) groups_[found->index].volume = decibels;
  ApplyAll();
}

std::optional<MixerGroup> AudioMixer::FindGroup(std::string_view name) const {
  const auto found = std::ranges::find(groups_, name, &Group::name);
  if (found == groups_.end()) return std::nullopt;
  return MixerGroup{static_cast<std::size_t>(found - groups_.begin())};
}

std::optional<MixerGroup> AudioMixer::ExpectGroup(std::string_view name) const {
  const auto found = FindGroup(name);
  if (!found) ReportFault("no mixer group \"" + std::string(name) + "\"");
  return found;
}

void AudioMixer::SetPaused(bool isPaused) {
  isPaused_ = isPaused;
  ApplyAll();
}

void AudioMixer::PlayOnce(const AudioClip& clip, MixerGroup group, float volume) {
  Start(clip, {.group = group, .gain = volume});
}

void AudioMixer::Start(const AudioClip& clip, Voice voice) {
  platform::VoiceSettings settings = voice.settings;
  // A held sound has to be started before it can be paused. It starts at gain 0, and Apply then
  // pauses it and sets its real gain, so that nothing is heard in between.
  settings.gain = IsHeld(voice) ? 0 : GainOf(voice);
  voice.id = output_.Play(clip.buffer, settings);
  voice.length = clip.length;
  if (IsHeld(voice)) Apply(voice);
  voices_.push_back(voice);
}

void AudioMixer::Apply(const Voice& voice) {
  // The pause comes before the gain; the other way round, a held sound that has just started could
  // be heard for a moment.
  IsHeld(voice) ? output_.Pause(voice.id) : output_.Resume(voice.id);
  output_.SetGain(voice.id, GainOf(voice));
  output_.SetPitch(voice.id, voice.settings.pitch);
  output_.SetLoop(voice.id, voice.settings.loop);
}

void AudioMixer::ApplyAll() {
  for (const Voice& voice : voices_) Apply(voice);
}

void AudioMixer::Advance() {
  for (Voice& voice : voices_) {
    if (IsHeld(voice)) continue;
    // The position is in seconds of the clip, so at pitch 2 it gains two for each real second.
    // Looping wraps it back into the clip, which keeps a looping voice from being removed below.
    voice.position += Time::RealDelta() * voice.settings.pitch;
    if (voice.settings.loop) voice.position = Repeat(voice.position, voice.length);
  }
  // A clip of 1 second has ended at position 1 but stays listed until it is past 1.25.
  std::erase_if(voices_, [](const Voice& voice) { return voice.position > voice.length + kDeviceLag; });
}

// Multiplies the voice's two gains with the volume and trim of its group and of every group above
// it. Factors multiply where decibels add: a group at -6 in a parent at -6 comes to about 0.25.
// One silent group on the way up silences the voice.
float AudioMixer::GainOf(const Voice& voice) const {
  float gain = voice.gain * voice.settings.gain;
  for (std::optional index = voice.group.index; index; index = groups_[*index].parent)
    gain *= GainOfDecibels(groups_[*index].volume) * GainOfDecibels(groups_[*index].trim);
  return gain;
}

// The three holds are independent: lifting one leaves the voice held while another lasts.
bool AudioMixer::IsHeld(const Voice& voice) const {
  return voice.isPaused || isPaused_ || Engine::Current().IsPaused();
}

}  // namespace edgewise

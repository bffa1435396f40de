/*
 * Fades a mixer group's volume from wherever it stands now.
 */
#include "core/audio/audio_mixer_controller.h"

#include "engine/scene/register.h"

namespace edgewise {

EDGEWISE_COMPONENT(AudioMixerController, Mute, Unmute, ToMute, ToUnmute)

void AudioMixerController::SetVolume(float db, float duration) {
  // Two fades at once would both write the volume.
  KillTweens(this);
  TweenValue(this, GetVolume(), db, duration, [this](float value) { SetVolume(value); }).RealTime();
}

}  // namespace edgewise

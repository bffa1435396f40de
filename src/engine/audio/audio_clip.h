#pragma once

#include <string>

#include "engine/content/library.h"
#include "platform/audio_output.h"

namespace edgewise {

/// A sound ready to play. Content names it without folder or suffix: "Click" is sounds/Click.wav.
struct AudioClip {
  std::string name;
  float length = 0;  ///< Seconds.
  platform::BufferId buffer = platform::BufferId::None;

  /// Takes 16-bit PCM, mono or stereo. Throws a ContentError that names the file.
  static Asset<AudioClip> Load(const std::string& name);
};

}  // namespace edgewise

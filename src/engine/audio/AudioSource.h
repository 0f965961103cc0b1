#pragma once

#include "engine/audio/Sound.h"
#include "engine/core/Component.h"

namespace engine {

/// Plays sounds from its object. Playback runs in real time, and keeps the same timing with no
/// speakers. Hiding the object or disabling the source stops it.
class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(Sound clip) : sound(std::move(clip)) {}

  Sound sound;
  float volume = 1.0f;
  float pitch = 1.0f;
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  /// Heard from where the object is, and quieter beyond minDistance; else the same everywhere.
  bool positioned = false;
  float minDistance = 4.0f;
  float maxDistance = 200.0f;  ///< Silent beyond this.

  /// Starts `sound` from its beginning, or goes on with it after Pause.
  void Play();
  /// Plays over whatever else is playing, with this source's settings.
  void PlayOneShot(const Sound& shot, float volumeScale = 1.0f);
  /// These three also act on the one-shots.
  void StopPlaying();
  void Pause();
  void Resume();

  /// Whether `sound` or a one-shot is playing and not paused.
  bool IsPlaying() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine

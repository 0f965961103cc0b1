#pragma once

#include "engine/audio/Sound.h"
#include "foundation/Common.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A mission's music, alarms and countdown tick, under the player's sound settings.
class LevelSoundManager final : public Component {
 public:
  static inline Handle<LevelSoundManager> instance;

  Handle<AudioSource> voiceOverSource;
  Handle<AudioSource> soundEffectSource;
  Handle<AudioSource> backGroundSource;
  Handle<AudioSource> timerSource;
  std::vector<Sound> LevelASoundEffects;
  std::vector<Sound> LevelABackGroundMusic;
  /// Further sources that follow the sound switch.
  std::vector<Handle<AudioSource>> soundEffects;

  /// The training and the later harbour missions leave the music to their scene.
  static bool MissionChoosesTrack();

  void SoundFxOn() { MuteEffects(false); }
  void SoundFxOff() { MuteEffects(true); }
  void MusicOn();
  void MusicOff();

  /// Cuts off the effect that is playing by then.
  void PlayLevelASoundEffect(int index, bool loop, float wait);
  void StopLevelASoundEffect();
  void PlayBackGroundMusic();
  void StopBackGroundMusic();
  /// These two act on the level's effect as well.
  void PauseBgMusic();
  void ResumeBgMusic();
  void PlayTimerSound();
  void StopTimerSound();
  /// The missions mark where a voice would speak, but the game has no recordings.
  void PlayLevelAVoiceOver(int /*index*/, float /*wait*/) {}

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void MuteEffects(bool mute);
  void StartTrack(int index, float wait);
  Routine PlayLevelASoundEffectRoutine(int index, bool loop, float wait);
};

}  // namespace game

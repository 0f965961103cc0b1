/*
 * Chooses and plays a mission's music and effects through a few audio sources that the scene
 * supplies. Start first applies the player's sound settings as mute flags, then picks a track and
 * effects by mission. Tracks and effects begin after a delay, the first through After and the
 * second in a coroutine. Muting is separate from playing: a muted source keeps its sound and its
 * state, so switching music on again only lifts the flag.
 */
#include "missions/audio/LevelSoundManager.h"

#include "engine/audio/AudioSource.h"
#include "foundation/SoundSettings.h"
#include "missions/CurrentMission.h"

namespace game {
namespace {

using enum AllMissions;

/// Empty, and a logged error, for a bad index.
Sound Pick(const std::vector<Sound>& sounds, int index) {
  if (index >= 0 && index < std::ssize(sounds)) return sounds[index];
  log::Error("The level has no sound {}", index);
  return {};
}

bool HasTenseTrack() {
  // A mission that is not listed here gets track 0 instead of track 1.
  return MissionIs({k_JungleDay_Hostages, k_PathwayToTunnel_Part2, k_TunnelDark,
                    k_JungleNight_Sniper, k_CompoundDay_Bombers, k_PathwayBackwards_Part2,
                    k_TunnelHostages_Legendary, k_JungleDaySniper_Legendary,
                    k_CompoundNight_StealthHostage, k_PathwayRescue_Hostage, k_PathwayDocuments,
                    k_SeaPortFirst, k_JungleNight_Endless, k_SeaPort_Endless});
}

}  // namespace

bool LevelSoundManager::MissionChoosesTrack() {
  const AllMissions mission = CurrentMission();
  // The test relies on the order of the enumerators. Both ends of the harbour range are left out,
  // so k_SeaPortSniper and k_SeaPortNight_Escape get no track here.
  return mission > k_Tutorial && (mission < k_SeaPortSniper || mission > k_SeaPortNight_Escape);
}

void LevelSoundManager::Start() {
  MuteEffects(!SoundEffectsOn());
  // The qualifier is needed because the member MusicOn, which returns nothing, hides the function
  // that reads the setting.
  backGroundSource->mute = !game::MusicOn();
  if (MissionIs(k_JungleNight_First)) PlayLevelASoundEffect(0, false, 2.0f);
  if (MissionIs(k_JungleNight_Getaway)) {
    StartTrack(2, 3.0f);
    PlayLevelASoundEffect(2, true, 1.0f);
  } else if (MissionChoosesTrack()) {
    StartTrack(HasTenseTrack() ? 1 : 0, 1.0f);
  }
}

void LevelSoundManager::StartTrack(int index, float wait) {
  backGroundSource->sound = Pick(LevelABackGroundMusic, index);
  After(wait, &LevelSoundManager::PlayBackGroundMusic);
}

void LevelSoundManager::MuteEffects(bool mute) {
  for (const auto& source : {voiceOverSource, soundEffectSource, timerSource}) source->mute = mute;
  // Entries in this list may be empty, while the three named sources must be set.
  for (const Handle<AudioSource>& source : soundEffects) {
    if (source) source->mute = mute;
  }
}

void LevelSoundManager::MusicOn() { backGroundSource->mute = false; }

void LevelSoundManager::MusicOff() { backGroundSource->mute = true; }

void LevelSoundManager::PlayLevelASoundEffect(int index, bool loop, float wait) {
  Run(&LevelSoundManager::PlayLevelASoundEffectRoutine, index, loop, wait);
}

Routine LevelSoundManager::PlayLevelASoundEffectRoutine(int index, bool loop, float wait) {
  co_await Seconds(wait);
  const Sound effect = Pick(LevelASoundEffects, index);
  // The effect is looked up after the wait, and a bad index ends here, before the effect that is
  // playing is stopped.
  if (!effect) co_return;
  soundEffectSource->StopPlaying();
  soundEffectSource->loop = loop;
  // A loop plays from the source's own sound. A single effect is passed to PlayOneShot, and the
  // source is emptied so that ResumeBgMusic can't bring back an earlier loop.
  soundEffectSource->sound = loop ? effect : Sound();
  if (loop) {
    soundEffectSource->Play();
  } else {
    soundEffectSource->PlayOneShot(effect);
  }
}

void LevelSoundManager::StopLevelASoundEffect() {
  soundEffectSource->StopPlaying();
  soundEffectSource->loop = false;
}

void LevelSoundManager::PlayBackGroundMusic() { backGroundSource->Play(); }

void LevelSoundManager::StopBackGroundMusic() { backGroundSource->StopPlaying(); }

void LevelSoundManager::PauseBgMusic() {
  backGroundSource->Pause();
  soundEffectSource->Pause();
}

void LevelSoundManager::ResumeBgMusic() {
  backGroundSource->Play();
  soundEffectSource->Play();
}

void LevelSoundManager::PlayTimerSound() { timerSource->Play(); }

void LevelSoundManager::StopTimerSound() { timerSource->StopPlaying(); }

}  // namespace game

/*
 * AnyOf yields an empty Sound for an empty list, and the play functions drop that silently, as
 * they do a null source, so a caller can chain them without checks of its own.
 */
#include "player/Sounds.h"

#include "engine/audio/Audio.h"
#include "foundation/SoundSettings.h"

namespace game {

void PlayEffectAt(const Sound& sound, Vec3 position, float volume) {
  if (sound && SoundEffectsOn()) audio::PlayAt(sound, position, volume);
}

void PlayEffect(Handle<AudioSource> source, const Sound& sound, float volume) {
  if (source && sound && SoundEffectsOn()) source->PlayOneShot(sound, volume);
}

Sound AnyOf(const SoundList& sounds) { return sounds.empty() ? Sound() : random::Pick(sounds); }

}  // namespace game

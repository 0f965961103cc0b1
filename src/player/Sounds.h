#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/Common.h"

namespace game {

using SoundList = std::vector<Sound>;

// These play nothing while sound effects are switched off, or when the sound is empty.

void PlayEffectAt(const Sound& sound, Vec3 position, float volume = 1.0f);
void PlayEffect(Handle<AudioSource> source, const Sound& sound, float volume = 1.0f);

/// Empty for an empty list.
Sound AnyOf(const SoundList& sounds);

}  // namespace game

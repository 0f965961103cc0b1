/*
 * Reads each switch from the preferences at every call, with nothing cached. Only kOn (1) counts
 * as on; kOff (2) and any other number count as off.
 */
#include "foundation/SoundSettings.h"

#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"

namespace game {

bool SoundEffectsOn() { return engine::prefs::GetInt(keys::kSoundFx) == keys::kOn; }

bool MusicOn() { return engine::prefs::GetInt(keys::kMusic) == keys::kOn; }

}  // namespace game

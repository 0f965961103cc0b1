#include "missions/audio/bgmusic.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"

namespace game {

// NOLINTNEXTLINE(bugprone-virtual-near-miss): scenes bind it; it is no frame update.
void bgmusic::Updates() {
  AudioSource& source = object().Require<AudioSource>();
  const int setting = prefs::GetInt(keys::kMusic);
  if (setting == keys::kOn && !source.IsPlaying()) {
    source.PlayOneShot(bgmusicaud);
    source.Play();
  } else if (setting == keys::kOff) {
    source.StopPlaying();
  }
}

}  // namespace game

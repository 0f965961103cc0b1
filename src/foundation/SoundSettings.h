#pragma once

namespace game {

/// The player's two sound switches. One that was never set counts as off.
bool SoundEffectsOn();
bool MusicOn();

}  // namespace game

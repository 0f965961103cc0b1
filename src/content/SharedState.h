#pragma once

namespace game {

/// Adds the reset of every game folder's process-wide state to the engine's resets. Test
/// programs call this once; the game never resets that state.
void AddSharedStateResets();

}  // namespace game

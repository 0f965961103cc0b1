#pragma once

namespace game {

/// Tells the engine of every scene of the game; the splash is scene 0.
void RegisterScenes();

}  // namespace game

/*
 * Destroys the loaded mission's holder and empties the shared handle, so that a repeated call does
 * nothing.
 */
#include "foundation/startup/LoadLocalGame.h"

namespace game {

void LoadLocalGame::UnLoadCurrentGame() {
  if (!CurrentLoadedGame) return;
  CurrentLoadedGame->Destroy();
  CurrentLoadedGame = {};
}

}  // namespace game

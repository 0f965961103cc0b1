/*
 * Turns the shared health into a bar width until the game is over; 100 gives 286.
 */
#include "player/feedback/PlayerHealth.h"

#include "missions/legacy/GUI_Controllerr.h"

namespace game {

void PlayerHealth::Update() {
  if (!GUI_Controllerr::gameover) healthbarsize = std::max(playerhealth, 0.0f) * 2.86f;
}

}  // namespace game

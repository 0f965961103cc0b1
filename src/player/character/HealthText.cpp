/*
 * Writes the health to both HUD classes when it differs from the last value sent, so an unchanged
 * reading costs one comparison.
 */
#include "player/character/HealthText.h"

#include "missions/GUIManagerInGame.h"
#include "missions/legacy/GUI_Controller.h"

namespace game {

void HealthText::Update() {
  if (healthGui == oldHealthGui) return;
  GUI_Controller::health = GUIManagerInGame::health = oldHealthGui = healthGui;
}

}  // namespace game

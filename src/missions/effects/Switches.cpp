/*
 * Activates the effect object, then calls PopSound on the in-game GUI.
 */
#include "missions/effects/Switches.h"

#include "missions/GUIManagerInGame.h"

namespace game {

void EnableEffect::EnableEffectObj() {
  effectObj->SetActive(true);
  GUIManagerInGame::instance->PopSound();
}

}  // namespace game

/*
 * Keeps the old HUD's money in step with its preference and turns shot counts into a win:
 * DragonCounter stops the timer at once and sets the success flags two seconds later.
 */
#include "missions/legacy/Counters.h"

#include "engine/storage/Prefs.h"
#include "missions/legacy/GUI_Controllerr.h"

namespace game {

void Coins::Start() {
  if (prefs::GetInt(kKey) == 0) {
    prefs::SetInt(kKey, 600);
  } else {
    Update();
  }
}

void Coins::Update() { earning = prefs::GetInt(kKey); }

void DragonCounter::Start() {
  totalkilled = 10;
  headshoots = bodyshoots = killedanimals = 0;
}

void DragonCounter::Update() {
  totalkilled = headshoots + bodyshoots;
  if (totalkilled < totalanimals && killedanimals != totalanimals) return;
  GUI_Controllerr::timerstop = true;
  // The condition can hold on later frames too, so the flag lets Succeed be queued just once.
  if (!std::exchange(reached_, true)) After(2.0f, &DragonCounter::Succeed);
}

void DragonCounter::Succeed() {
  GUI_Controllerr::missionsuccess = true;
  GUI_Controllerr::missionfailed = false;
}

}  // namespace game

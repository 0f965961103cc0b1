/*
 * Runs the countdown. Until overmethod is called, half a second after Start, the starting second
 * follows the clock, so the count begins at the full limit; after that, gameover or timerstop
 * freezes it.
 */
#include "missions/legacy/GUI_Controllerr.h"

#include "engine/storage/Prefs.h"
#include "missions/CurrentMission.h"
#include "missions/legacy/Counters.h"
#include "player/look/FPSInputController.h"

namespace game {
namespace {

constexpr int kTickingSeconds = 4;
/// 1 when the older timer may tick.
constexpr std::string_view kEffectsKey = "FX";
constexpr std::string_view kLastLevelKey = "LastLevel";

}  // namespace

void GUI_Controllerr::Awake() {
  timerstop = pause = missionfailed = missionsuccess = false;
  gameover = resume = true;
  time::SetScale(1.0f);
}

void GUI_Controllerr::Start() { After(0.5f, &GUI_Controllerr::overmethod); }

void GUI_Controllerr::overmethod() { starting_ = gameover = false; }

void GUI_Controllerr::Update() {
  const int now = Truncate(time::Now());
  if (starting_) {
    startSecond_ = now;
  } else if (!gameover && !timerstop) {
    // A limit of 60 begun at second 12 leaves 57 at second 15.
    timeCount = time_Limit - (now - startSecond_);
  }
  if (timeraudio && prefs::GetInt(kEffectsKey) == 1) {
    // Sounds from 4 seconds left down through 0.
    Show(timeraudio, !pause && !gameover && timeCount >= 0 && timeCount <= kTickingSeconds);
  }
}

void GUI_Controllerr::earnings(int money) {
  // Raises the stored sum but does not lower it: with Coins::earning at 600, a call with 500
  // changes nothing.
  if (Coins::earning < money) prefs::SetInt(Coins::kKey, money);
}

void GUI_Controllerr::CheckLevel() const {
  if (savedlevel < level) prefs::SetInt(kLastLevelKey, level);
}

void GUI_Controllerr::waittoshow() { FPSInputController::firecount = 0; }

}  // namespace game

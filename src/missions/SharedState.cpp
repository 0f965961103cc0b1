/*
 * Puts the mission code's static state back to its starting values, so that one play-through does
 * not leak into the next. The three helpers clear the current HUD, the older HUDs with their
 * counters, and the managers; ResetMissions runs them in turn and then empties the running map
 * markers. LevelSoundManager and BombManager fill their instance handle in Awake, so the reset has
 * to come before the next scene's Awake calls: later, it would wipe handles that BombScript uses
 * unchecked.
 */
#include "foundation/SharedState.h"

#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/bombs/BombManager.h"
#include "missions/hostages/HostageManager.h"
#include "missions/hud/HUDFPS.h"
#include "missions/hud/MapMarker.h"
#include "missions/hud/WarningNotify.h"
#include "missions/legacy/Counters.h"
#include "missions/legacy/GUI_Controller.h"
#include "missions/legacy/GUI_Controllerr.h"
#include "missions/objectives/CollectibleManager.h"
#include "missions/objectives/DestructibleManager.h"
#include "missions/objectives/GPSIndicator.h"
#include "missions/objectives/ObjectivesManager.h"
#include "missions/objectives/WeaponRepositoryManager.h"

namespace game {
namespace {

void ResetHud() {
  GUIManagerInGame::instance = {};
  GUIManagerInGame::resume = false;
  GUIManagerInGame::missionfailed = false;
  GUIManagerInGame::missionSuccess = false;
  // This flag and gamestart go back to true while the other flags go to false, so they can't be
  // folded into one blanket clearing.
  GUIManagerInGame::gameover = true;
  GUIManagerInGame::gamestart = true;
  GUIManagerInGame::magazinebullets = 0;
  GUIManagerInGame::totalbullets = 0;
  GUIManagerInGame::totalbulletsPerMagazine = 0;
  GUIManagerInGame::health = 0.0f;
  GUIManagerInGame::KilledAnimals = 0;
  HUDFPS::instance = {};
  WarningNotify::instance = {};
}

void ResetOlderHuds() {
  GUI_Controller::resume = false;
  GUI_Controller::missionfailed = false;
  GUI_Controller::missionSuccess = false;
  GUI_Controller::gameover = true;
  GUI_Controller::gamestart = true;
  GUI_Controller::magzenebullets = 0;
  GUI_Controller::totalbullets = 0;
  GUI_Controller::health = 0.0f;
  GUI_Controller::KilledAnimals = 0;
  // In this class gameover is the only flag that starts as true.
  GUI_Controllerr::gameover = true;
  GUI_Controllerr::timerstop = false;
  GUI_Controllerr::pause = false;
  GUI_Controllerr::resume = false;
  GUI_Controllerr::missionfailed = false;
  GUI_Controllerr::missionsuccess = false;
  GUI_Controllerr::time_Limit = 0;
  GUI_Score::score = 0;
  Coins::earning = 0;
  DragonCounter::killedanimals = 0;
  DragonCounter::totalanimals = 0;
  DragonCounter::headshoots = 0;
  DragonCounter::bodyshoots = 0;
}

void ResetObjectives() {
  GameController::instance = {};
  // Static counters outlive the controller they belong to, so emptying the instance handle does
  // not clear them.
  GameController::waveIndexCounter = 0;
  GameController::enemiesShouldDie = 0;
  LevelSoundManager::instance = {};
  BombManager::instance = {};
  HostageManager::instance = {};
  CollectibleManager::instance = {};
  DestructibleManager::instance = {};
  GPSIndicator::instance = {};
  ObjectivesManager::instance = {};
  WeaponRepositoryManager::instance = {};
}

}  // namespace

void sharedState::ResetMissions() {
  ResetHud();
  ResetOlderHuds();
  ResetObjectives();
  MapMarker::running_.clear();
}

}  // namespace game

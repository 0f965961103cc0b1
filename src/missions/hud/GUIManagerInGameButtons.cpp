/*
 * Handles what the player presses on the in-game screen: pausing and settings, leaving for another
 * scene, sound and the leaderboard. Pause and settings both go through Interrupt, which switches
 * the state at once and freezes time a little later, and Resume and SettingDone undo that. Buttons
 * that change scene go through LeaveScene first, so that time runs again in the next one.
 */
#include "ads/AdsManager_QMX.h"
#include "engine/storage/Prefs.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/SceneNames.h"
#include "foundation/SoundSettings.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "online/leaderboard/GetLeaderboardWebService.h"
#include "player/controls/SensitivityManager.h"

namespace game {

void GUIManagerInGame::PauseBtn() {
  if (!GameController::instance->missionBegun || MissionIs(AllMissions::k_Tutorial)) return;
  ShowBanner();
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->ShowGamePauseAd();
  Hide(pauseBtnObj);
  // Drawn once here, as ShowPause shows the same hint for as long as the pause lasts.
  PickHint();
  Interrupt(PAUSE, 1.0f);
}

void GUIManagerInGame::SettingsButton() {
  Hide(settingsButton);
  Interrupt(SETTINGS, 0.5f);
}

void GUIManagerInGame::Interrupt(GamePlayState state, float freezeAfter) {
  Hide(joystick);
  gameover = true;
  resume = false;
  stateGame = state;
  After(freezeAfter, &GUIManagerInGame::FreezeTime);
}

void GUIManagerInGame::FreezeTime() {
  // The player may have resumed during the delay. Without this check, time would then stop in the
  // middle of play.
  if (Interrupted()) time::SetScale(0.0f);
}

void GUIManagerInGame::Resume() {
  if (!Interrupted()) return;
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Hide_AdmobBanner_TopCenter();
  Show(pauseBtnObj);
  // Takes back only what the pause adds, the banner and the hidden pause button, and leaves the
  // rest to SettingDone. That one checks the state again, since it can also be called on its own.
  SettingDone();
}

void GUIManagerInGame::SettingDone() {
  if (!Interrupted()) return;
  if (LevelSoundManager::instance) LevelSoundManager::instance->ResumeBgMusic();
  Show(settingsButton);
  gameover = false;
  resume = true;
  stateGame = GAME;
  time::SetScale(1.0f);
  SensitivityManager::instance->saveSensitivity();
}

void GUIManagerInGame::LeaveScene() {
  Show(loadingPanel);
  gamestart = true;
  time::SetScale(1.0f);
}

void GUIManagerInGame::Retry() {
  LeaveScene();
  scene::Load(CurrentMissionScene());
}

void GUIManagerInGame::Next() {
  GameState& state = GameState::GetInstance();
  const int current = saved::CurrentLevel();
  const int next = current < state.lastMission ? current + 1 : 1;
  // Missions count from 1 and the list from 0. Mission 5 leads to 6, found at index 5, and the
  // last mission leads back to 1 at index 0.
  const MissionDetails::Mission& mission = MissionDetails::GetInstance().missionsList.at(next - 1);
  // The stored level and the GameState fields describe the same mission, so they change together
  // before the intro scene loads.
  prefs::SetInt(keys::kCurrentLevel, next);
  state.currentMission = mission.enumValue;
  state.currentMissionTitle = mission.title;
  LeaveScene();
  if (AdsManager_QMX::_instance) AdsManager_QMX::_instance->Show_AdmobInterstitial();
  scene::Load(scenes::kMissionIntro);
}

void GUIManagerInGame::Menu() {
  GameState& state = GameState::GetInstance();
  LeaveScene();
  state.isInTutorial = false;
  if (!MissionIs(AllMissions::k_Tutorial)) {
    state.openMissionScreen = true;
    log::Info("turning on OPenMission:True");
  }
  scene::Load(scenes::kMenu);
}

void GUIManagerInGame::GameEndSequence() {
  LeaveScene();
  scene::Load(scenes::kGameComplete);
}

void GUIManagerInGame::SoundOnOff() {
  const bool on = !SoundEffectsOn();
  prefs::SetInt(keys::kSoundFx, on ? keys::kOn : keys::kOff);
  Show(soundOnTexture, on);
  Show(soundOffTexture, !on);
  if (on) {
    LevelSoundManager::instance->SoundFxOn();
  } else {
    LevelSoundManager::instance->SoundFxOff();
  }
}

void GUIManagerInGame::FacebookButton() {
  if (fbPanel) fbPanel->SetActive(!fbPanel->activeSelf());
}

void GUIManagerInGame::LeaderBoardButton() {
  // Without a stored user name the button does nothing. PushScores tests the same key before it
  // sends a result.
  if (!prefs::Has(keys::kLeaderboardUserName)) return;
  Show(leaderBoardMenu);
  if (GameState::GetInstance().IsHeroic()) {
    GetLeaderboardWebService::instance->HeroicClicked();
  } else {
    GetLeaderboardWebService::instance->LegendaryClicked();
  }
}

void GUIManagerInGame::LeaderBoardBack() { Hide(leaderBoardMenu); }

void GUIManagerInGame::EnableGameUI() {
  stateGame = GAME;
  Show(gamePlayPanelObj->parent());
  Show(joystick);
}

void GUIManagerInGame::DisableGameUI() {
  // In this state Update neither counts playing time nor checks for the end of the mission, so a
  // win is not noticed until EnableGameUI returns to GAME.
  stateGame = EMPTY;
  // The parent is hidden because RefreshGameplay switches the panel itself on and off.
  Hide(gamePlayPanelObj->parent());
  Hide(joystick);
}

void GUIManagerInGame::ShowBanner() {
  if (!AdsManager_QMX::_instance) return;
  AdsManager_QMX::_instance->Show_AdmobBanner_TopCenterAt(AdPosition::Bottom);
}

}  // namespace game

/*
 * Opens a mission, from the loading of the scene to the moment the player takes over. Awake
 * prepares the shared state; Start places the player, reads the waves and usually brings on the
 * first one. A mission without a start camera goes straight to BeginMission, and the others wait
 * for that camera's script to call it. BeginMission then leads to FadeInAndBegin, which gives the
 * view back to the player and sets missionBegun. ResetValues and
 * ReAdjustPlayerAndCamAccordingToLevel run on timers beside this path, and many of the choices
 * come from the mission's MissionSetup.
 */
#include "engine/core/Application.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/video/Video.h"
#include "foundation/LevelLoadFade_New.h"
#include "foundation/PrefKeys.h"
#include "foundation/SavedValues.h"
#include "foundation/SceneNames.h"
#include "foundation/SoundSettings.h"
#include "foundation/Tags.h"
#include "foundation/tables/MissionDetails.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/bombs/BombManager.h"
#include "missions/control/MissionSetup.h"
#include "missions/control/StartCamScript.h"
#include "missions/hostages/HostageManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/weapons/PlayerWeapons.h"

namespace game {
namespace {

using enum AllMissions;

constexpr int kFrameRate = 60;
constexpr Color kHarbourMist = Color::Bytes(100, 140, 135);

// The range goes by scene, so missions that share a scene share it: 10 on the mountain path, 15 in
// the compounds and the tunnel, 20 elsewhere.
float ActionRangeOf(std::string_view scene) {
  if (scene == scenes::kMountainPath) return 10.0f;
  const bool walled =
      scene == scenes::kCompoundDay || scene == scenes::kCompoundNight || scene == scenes::kTunnel;
  return walled ? 15.0f : 20.0f;
}

void ShowFog(Camera& camera) {
  environment().fog = true;
  // Fog does not cover a sky, so a plain background takes its place and distant shapes can fade
  // into it.
  camera.clear = ClearMode::Color;
}

void AdjustAir(Camera& camera) {
  Environment& air = environment();
  if (MissionIs(k_JungleNight_Getaway)) {
    ShowFog(camera);
    camera.farPlane = 100.0f;
  } else if (MissionIs({k_PathwayToTunnel_Part1, k_PathwayToTunnel_Part2, k_PathwayBackwards_Part1,
                        k_PathwayBackwards_Part2})) {
    ShowFog(camera);
  } else if (MissionIs({k_SeaPortEnemySnipers, k_SeaPortSniper2, k_SeaPortEnemyBazookas})) {
    air.fog = false;
    camera.clear = ClearMode::Sky;
    camera.farPlane = 500.0f;
  } else if (MissionIs({k_SeaPortFirst, k_SeaPortSecond, k_SeaPortCollection, k_SeaPortSniper})) {
    ShowFog(camera);
    air.fogStart = 20.0f;
    air.fogEnd = 90.0f;
    // Fog and background share one colour, so shapes that fade out at 90 leave no outline, and the
    // far plane at 150 cuts off only what the mist has already hidden.
    air.fogColor = camera.background = kHarbourMist;
    camera.farPlane = 150.0f;
  } else if (MissionIs(k_SeaPortNight_Flares)) {
    air.ambientSky = {0.24f, 0.24f, 0.24f};
    camera.background = colors::kBlack;
    camera.clear = ClearMode::Color;
  }
}

/// The player's body, fixed to a vehicle; null when the scene lacks it.
RigidBody* Board(std::string_view vehicleName, Object& body, Object& view) {
  Object* vehicle = scene::Find(vehicleName);
  if (!vehicle) {
    log::Error("The scene has no {} for the player to ride", vehicleName);
    return nullptr;
  }
  // As children of the vehicle both parts move with it, and the freeze keeps physics from pushing
  // the body out of place.
  body.SetParent(vehicle);
  view.SetParent(vehicle);
  return &body.Require<RigidBody>().SetFreezePosition().SetFreezeRotation();
}

}  // namespace

void GameController::Awake() {
  GameState& state = GameState::GetInstance();
  instance = this;
  state.shouldFinishLevel = false;
  app::SetTargetFrameRate(kFrameRate);
  // This relies on the order of AllMissions: whatever follows k_SeaPortNight_Escape is endless.
  // The flag must be set before Start, where ReadWaves and spawnEnemies depend on it.
  isEndless = CurrentMission() > k_SeaPortNight_Escape;
  PlayMissionVideo();
  Show(bgmusic, MusicOn());
  Show(bgmusic2, MusicOn());
  Show(minimap, prefs::GetInt(keys::kMinimap) != keys::kOff);
  if (MissionIs(k_JungleDaySniper_Legendary) && playerTempPos) {
    player->SetPosition(playerTempPos->position());
  }
  After(1.0f, &GameController::ResetValues);
  if (!state.isInTutorial) {
    AnalyticsManager::GetInstance().MissionStart();
    AnalyticsManager::GetInstance().FunnelMission();
  }
  actionRange = ActionRangeOf(GameState::SceneName(CurrentMission()));
}

void GameController::PlayMissionVideo() {
  const int level = saved::CurrentLevel();
  const MissionDetails::Mission* mission = MissionDetails::GetInstance().FindByNumber(level);
  if (!mission) {
    log::Info("INVALID CURRENT LEVEL = {}", level - 1);
  } else if (mission->videoName.size() > 1) {
    // Game time stands still while the video plays, and its callback sets the scale back to 1.
    time::SetScale(0.0f);
    video::Play(fmt::format("{}/{}.mp4", files::DataFolder(), mission->videoName),
                video::Skip::Never, [] { time::SetScale(1.0f); });
  }
}

void GameController::Start() {
  const MissionSetup setup = MissionSetup::Of(CurrentMission());
  // The player must stand at his start point before ReadWaves, which picks an endless sector by
  // its distance from him.
  PlacePlayer();
  const Object* camera = GetStartCamObject();
  startCam = camera ? camera->Get<Camera>() : nullptr;
  ReadWaves();

  // Otherwise the start camera calls BeginMission itself, through StartCameraAnimationEnd or
  // ZoomOutComplete.
  if (setup.startCamera.empty()) BeginMission(0.0f);
  // These two bring on their first wave later: with the jeep, and when the camera is done.
  if (!MissionIs({k_JungleNight_Sniper, k_SeaPortSniper})) SpawnMissionEnemies();
  if (MissionIs(k_TunnelBombs)) BombManager::instance->ActivateBombs(currentWaveIndex);
  if (GameState::GetInstance().IsHostageMission()) {
    HostageManager::instance->ActivateHostages(currentWaveIndex);
  }

  if (MissionIs({k_TunnelBombs, k_TunnelCollection, k_TunnelDestruction})) {
    log::Info("TUNNEL BOMBS!");
  }
  // A row's heading replaces the scene's: k_PathwayToTunnel_Part1 turns to 55, while
  // k_JungleDay_Easy has none and keeps startRotation.
  startRotation = setup.heading.value_or(startRotation);
  player->Turn({0.0f, startRotation, 0.0f});
  playerupper->Turn({0.0f, startRotation, 0.0f});
  After(0.25f, &GameController::ReAdjustPlayerAndCamAccordingToLevel);
}

Handle<Object>& GameController::StartPointOf(StartPoint point) {
  switch (point) {
    case StartPoint::Main:
      return playerStartPos;
    case StartPoint::Dark:
      return playerStartPosDark;
    case StartPoint::Third:
      return playerStartPos3;
    case StartPoint::Fourth:
      return playerStartPos4;
    case StartPoint::Fifth:
      return playerStartPos5Plus[0];
    case StartPoint::Sixth:
      return playerStartPos5Plus[1];
    case StartPoint::Seventh:
      return playerStartPos5Plus[2];
    case StartPoint::Backwards1:
      return playerStartPB1;
    case StartPoint::Backwards2:
      return playerStartPB2;
  }
  return playerStartPos;
}

void GameController::PlacePlayer() {
  const Handle<Object>& start = StartPointOf(MissionSetup::Of(CurrentMission()).start);
  if (start) {
    player->SetPosition(start->position());
  } else {
    log::Error("The scene has no start point for {}", NameOf(CurrentMission()));
  }
}

// Goes through all four names even after a match, because the cameras that the mission does not
// use must be switched off. For k_SeaPortSniper that leaves StartCam2 on and turns off the other
// three; a mission without a start camera turns off all four and gets null.
Object* GameController::GetStartCamObject() const {
  const std::string_view wanted = MissionSetup::Of(CurrentMission()).startCamera;
  Object* chosen = nullptr;
  for (const std::string_view name : {"StartCam", "StartCam2", "StartCam3", "StartCam4"}) {
    Object* found = scene::Find(name);
    if (!found) continue;
    if (name != wanted) {
      found->SetActive(false);
    } else if (const Camera* camera = found->GetInChildren<Camera>()) {
      chosen = &camera->object();
    }
  }
  if (!chosen && !wanted.empty()) log::Error("The scene has no start camera {}", wanted);
  return chosen;
}

void GameController::ResetValues() {
  // The upper part moves before the camera and weapon are attached, as it would otherwise carry
  // them along.
  playerupper->SetPosition(player1->position());
  cam11->SetParent(playerupper.get());
  weapon1->SetParent(playerupper.get());
  playerupper->SetActive(true);

  if (MissionIs(k_JungleNight_Getaway)) Board("JeepPrefabGetAway", *player1, *playerupper);
  if (!MissionIs(k_SeaPortNight_Escape)) return;
  if (RigidBody* body = Board("VehicleEscape", *player1, *playerupper)) {
    // The vehicle alone is to move him from here, so gravity and his own colliders are turned off.
    body->SetKinematic().useGravity = false;
    player1->Require<CapsuleCollider>().SetEnabled(false);
    playerupper->Require<CharacterController>().SetEnabled(false);
  }
}

void GameController::ReAdjustPlayerAndCamAccordingToLevel() {
  Camera* camera = Camera::Main();
  if (!camera) return;
  if (startCam &&
      MissionIs({k_JungleDay_Hostages, k_TunnelBombs, k_JungleNight_First, k_JungleNight_Sniper,
                 k_CompoundNight_Boss, k_CompoundDay_Gunners, k_SeaPortFirst})) {
    camera->SetEnabled(false);
    startCam->SetEnabled(true);
  }
  if (startCam && MissionIs(k_JungleNight_Sniper)) {
    startCam->object().Require<StartCamScript>().AssignStartCameraTarget(
        scene::FindWithTag(tags::kTarget));
  }
  if (MissionIs(k_JungleNight_Getaway)) disablePlayerMovement = true;
  if (MissionIs({k_PathwayRescue_Hostage, k_PathwayDocuments, k_PathwayBlockage})) ReplaceMapLook();
  AdjustAir(*camera);
  // With endless play ruled out, the range runs from k_SeaPortNight_CarGunners to
  // k_SeaPortNight_Escape, and again relies on the order of AllMissions.
  if (CurrentMission() >= k_SeaPortNight_CarGunners && !isEndless) Show(weaponLight);
}

void GameController::ReplaceMapLook() {
  for (std::size_t i = 0; i < std::min(mapRenderers.size(), replaceMaterials.size()); ++i) {
    mapRenderers[i]->SetMaterials(replaceMaterials[i]);
  }
  environment().sky = replaceSkyBox;
  environment().ambientSky = ambientReplaceColor;
}

void GameController::BeginMission(float wait) {
  // Start held this mission's first wave back, so it comes on here, once the camera is done.
  if (MissionIs(k_SeaPortSniper)) {
    AnnounceRow(0, 1.0f);
    disablePlayerMovement = true;
    SpawnMissionEnemies();
  }
  After(wait, &GameController::FadeInAndBegin);
  if (MissionIs({k_TunnelHostages_Legendary, k_JungleNightStealth_Legendary,
                 k_CompoundNight_StealthHostage, k_PathwayRescue_Hostage})) {
    // The delay counts from this call, so the hint comes seven seconds after the player takes
    // over: at 7 with no wait, at 8 after a wait of 1.
    Announce(Localized("Recommended Weapon") + " = M1911S", wait + 7.0f);
  }
}

void GameController::FadeInAndBegin() {
  if (Camera* camera = Camera::Main()) camera->SetEnabled(true);
  if (startCam) startCam->SetEnabled(false);
  // From here Update applies the wave rules, provided that the first wave has been called for.
  missionBegun = true;

  const MissionSetup setup = MissionSetup::Of(CurrentMission());
  if (setup.announceAfter) AnnounceRow(0, *setup.announceAfter);
  if (setup.fixed) disablePlayerMovement = true;
  if (setup.selectsPrimary) weapon1->Require<PlayerWeapons>().SelectWeaponPrimary();
  if (MissionIs(k_JungleDaySniper_Legendary)) VoiceOver(3, 2.0f);
  if (MissionIs(k_SeaPortNight_Flares)) RaiseAlarm(-1);
  LevelLoadFade_New::instance->FadeAndLoadLevel(colors::kBlack, 0.25f, true);
}

}  // namespace game

#include "missions/control/WaveRules.h"

#include "enemies/vehicles/CarAI.h"
#include "foundation/Tags.h"
#include "missions/CurrentMission.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/bombs/BombManager.h"
#include "missions/hostages/HostageManager.h"
#include "missions/hostages/HostageScript.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/WeaponRepositoryManager.h"

namespace game {
namespace {

using enum AllMissions;

constexpr float kBlockageExitSeconds = 140.0f;

void CallOut() {
  Announce(random::Range(1, 100) < 50 ? "Another terrorists group spotted. Clear area!"
                                      : "More hostile threats in area. Eliminate all!",
           2.0f);
}

}  // namespace

void WaveRules::Apply() {
  if (game_.WaveCleared() && game_.currentWaveIndex < game_.totalWaves - 1) NextWave();
  if (game_.WaveCleared() && GameState::GetInstance().IsHostageMission()) FreeHostages();
}

void WaveRules::NextWave() {
  switch (CurrentMission()) {
    case k_TunnelBombs:
      return AfterBombs();
    case k_JungleDay_Hostages:
    case k_TunnelHostages_Legendary:
    case k_CompoundNight_StealthHostage:
      return AfterHostages();
    case k_PathwayRescue_Hostage:
      return Escort();
    case k_PathwayToTunnel_Part1:
    case k_PathwayToTunnel_Part2:
    case k_TunnelDark:
    case k_CompoundNight_Boss:
    case k_CompoundDay_Gunners:
    case k_SeaPortNight_Flares:
    case k_SeaPortNight_Thunder:
      return Patrols();
    case k_PathwayBlockage:
      return Blockage();
    case k_CompoundDay_Bombers:
      return Bombers();
    case k_JungleNight_First:
      return NightRaid();
    case k_JungleNight_Getaway:
      return Getaway();
    case k_JungleDaySniper_Legendary:
      return TwoSniperPosts();
    case k_CompoundNight_Documents:
      return Documents();
    case k_SeaPortFirst:
      return Shipments();
    case k_SeaPortCollection:
      return HarbourCollection();
    case k_SeaPortNight_CarProtect:
    case k_SeaPortNight_Escape:
      return Convoy();
    case k_PathwayDocuments:
      Advance();
      return;
    case k_TunnelCollection:
    case k_TunnelDestruction:
      if (!game_.holdLastWave) Advance();
      return;
    default:
      CallOut();
      if (MissionIs(k_JungleNightStealth_Legendary)) VoiceOver(1, 0.0f);
      Advance();
  }
}

int WaveRules::Advance() {
  game_.Advance();
  return game_.currentWaveIndex;
}

void WaveRules::FreeHostages() {
  const Handle<HostageManager> manager = HostageManager::instance;
  if (!manager || manager->AllHostagesSavedForWave(manager->currentWave)) return;
  for (HostageScript* hostage : manager->CurrentHostages()) hostage->ReleaseHostage();
}

void WaveRules::AfterBombs() {
  BombManager& bombs = *BombManager::instance;
  if (bombs.AllBombsDiffusedForWave(game_.currentWaveIndex)) bombs.ActivateBombs(Advance());
}

void WaveRules::AfterHostages() {
  HostageManager& hostages = *HostageManager::instance;
  if (hostages.AllHostagesSavedForWave(game_.currentWaveIndex)) {
    hostages.ActivateHostages(Advance());
  }
}

void WaveRules::Escort() {
  if (game_.currentWaveIndex > 0 || HostageManager::instance->AllHostagesSavedForWave(0)) Advance();
}

void WaveRules::Patrols() {
  const int wave = Advance();
  if (MissionIs(k_CompoundDay_Gunners) && wave < game_.totalWaves - 1) {
    Announce("More gunners spotted on radar. Eliminate all!", 2.0f);
    VoiceOver(1, 1.0f);
  } else if (MissionIs(k_PathwayToTunnel_Part1) && wave == 1) {
    VoiceOver(3, 2.0f);
    Announce("Do not step on the land mines!!", 2.0f);
  } else {
    if (MissionIs(k_CompoundNight_Boss)) VoiceOver(1, 1.0f);
    CallOut();
  }
}

void WaveRules::Blockage() {
  if (Advance() != 3) return;
  if (Object* exit = game_.GuideToWaveObject(0)) {
    exit->Require<Checkpoint>().Enable();
    exit->Require<Checkpoint>().EnableTimer(kBlockageExitSeconds);
  }
  AnnounceRow(2, 2.0f);
}

void WaveRules::Bombers() {
  const int wave = Advance();
  if (wave == 1) {
    Announce("More Bombers Approaching. Eliminate all!", 2.0f);
  } else {
    game_.ShowOptionalWaveObject(wave);
  }
}

void WaveRules::NightRaid() {
  const int wave = Advance();
  if (wave == game_.totalWaves - 1) {
    game_.GuideToWaveObject(wave);
    LevelSoundManager::instance->StopLevelASoundEffect();
    VoiceOver(2, 3.0f);
    CompleteObjective(1);
    AnnounceRow(2, 2.0f);
  } else if (wave == 1) {
    Hide(game_.WaveObject(0));
    LevelSoundManager::instance->PlayLevelASoundEffect(1, true, 2.0f);
  }
}

void WaveRules::Getaway() {
  if (game_.currentWaveIndex != game_.totalWaves - 3) {
    Advance();
  } else if (!game_.holdLastWave) {
    Show(game_.WaveObject(Advance()));
  }
}

void WaveRules::TwoSniperPosts() {
  constexpr int kLastAtFirstPost = 2;
  if (game_.currentWaveIndex < kLastAtFirstPost) {
    if (game_.currentWaveIndex == 1) game_.holdLastWave = true;
    Advance();
    return;
  }
  if (game_.currentWaveIndex > kLastAtFirstPost) return;
  Object* secondPost = game_.WaveObject(kLastAtFirstPost);
  if (!game_.holdLastWave || !secondPost) {
    AnnounceRow(0, 1.0f);
    VoiceOver(3, 1.0f);
    Advance();
    Hide(secondPost);
    game_.disablePlayerMovement = true;
    HideArrow();
  } else if (!secondPost->activeSelf()) {
    game_.GuideToWaveObject(kLastAtFirstPost);
    game_.disablePlayerMovement = false;
    AnnounceRow(1, 0.25f);
  }
}

void WaveRules::Documents() {
  if (game_.holdLastWave || Advance() != 1) return;
  CompleteObjective(0);
  AnnounceRow(1, 1.0f);
  game_.holdLastWave = true;
  if (Object* documents = game_.WaveObject(1)) {
    documents->Require<Checkpoint>().EnableChildren();
    PointArrowAt(documents);
  }
}

void WaveRules::Shipments() {
  WeaponRepositoryManager::instance->ShowShipment(game_.currentWaveIndex + 1);
  Advance();
}

void WaveRules::HarbourCollection() {
  const bool beforeLast = game_.currentWaveIndex == game_.totalWaves - 2;
  if (beforeLast && !game_.callOnce_) {
    game_.callOnce_ = true;
    AnnounceRow(game_.holdLastWave ? 0 : 1, 1.0f);
  }
  if (!beforeLast || !game_.holdLastWave) Advance();

  const int wave = game_.currentWaveIndex;
  if (wave == game_.totalWaves - 1) {
    game_.GuideToWaveObject(wave);
    AnnounceRow(1, 2.0f);
  } else if (wave == 1) {
    Show(game_.WaveObject(1));
    game_.holdLastWave = true;
  }
}

void WaveRules::Convoy() {
  CallOut();
  if (Object* car = scene::FindWithTag(tags::kCar)) {
    car->Require<CarAI>().stop = false;
  } else {
    log::Error("The scene has no vehicle to escort");
  }
  log::Info("HEREEEEE");
  Advance();
}

}  // namespace game

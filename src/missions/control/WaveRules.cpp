/*
 * Decides how a mission moves on from a cleared wave. Apply looks up the running mission's rule in
 * a table and runs it, then releases hostages if a hostage mission's wave still counts as cleared.
 * A rule either starts the next wave through Advance or returns without doing so, and is then
 * tried again on the next Apply that finds the wave cleared. Some rules wait for bombs or
 * hostages, others for holdLastWave in the shared GameController to become false.
 */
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
  // The bound leaves the last wave without a successor: with totalWaves 4, rules run at indices 0
  // to 2, so Advance is not reached from index 3.
  if (game_.WaveCleared() && game_.currentWaveIndex < game_.totalWaves - 1) NextWave();
  // WaveCleared is asked again because the rule above may just have started a new wave, whose
  // hostages must not be freed yet.
  if (game_.WaveCleared() && GameState::GetInstance().IsHostageMission()) FreeHostages();
}

void WaveRules::NextWave() { (this->*RuleOf(CurrentMission()))(); }

WaveRules::Rule WaveRules::RuleOf(AllMissions mission) {
  struct Entry {
    AllMissions mission;
    Rule rule;
  };
  static constexpr Entry kRules[] = {
      {k_TunnelBombs, &WaveRules::AfterBombs},
      {k_JungleDay_Hostages, &WaveRules::AfterHostages},
      {k_TunnelHostages_Legendary, &WaveRules::AfterHostages},
      {k_CompoundNight_StealthHostage, &WaveRules::AfterHostages},
      {k_PathwayRescue_Hostage, &WaveRules::Escort},
      {k_PathwayToTunnel_Part1, &WaveRules::Patrols},
      {k_PathwayToTunnel_Part2, &WaveRules::Patrols},
      {k_TunnelDark, &WaveRules::Patrols},
      {k_CompoundNight_Boss, &WaveRules::Patrols},
      {k_CompoundDay_Gunners, &WaveRules::Patrols},
      {k_SeaPortNight_Flares, &WaveRules::Patrols},
      {k_SeaPortNight_Thunder, &WaveRules::Patrols},
      {k_PathwayBlockage, &WaveRules::Blockage},
      {k_CompoundDay_Bombers, &WaveRules::Bombers},
      {k_JungleNight_First, &WaveRules::NightRaid},
      {k_JungleNight_Getaway, &WaveRules::Getaway},
      {k_JungleDaySniper_Legendary, &WaveRules::TwoSniperPosts},
      {k_CompoundNight_Documents, &WaveRules::Documents},
      {k_SeaPortFirst, &WaveRules::Shipments},
      {k_SeaPortCollection, &WaveRules::HarbourCollection},
      {k_SeaPortNight_CarProtect, &WaveRules::Convoy},
      {k_SeaPortNight_Escape, &WaveRules::Convoy},
      {k_PathwayDocuments, &WaveRules::Onward},
      {k_TunnelCollection, &WaveRules::OnwardUnlessHeld},
      {k_TunnelDestruction, &WaveRules::OnwardUnlessHeld},
      {k_JungleNightStealth_Legendary, &WaveRules::StealthReinforcements},
  };
  for (const Entry& entry : kRules) {
    if (entry.mission == mission) return entry.rule;
  }
  return &WaveRules::Reinforcements;
}

// The index is read after the controller has advanced, so callers can pass the result straight on
// as the new wave's number.
int WaveRules::Advance() {
  game_.Advance();
  return game_.currentWaveIndex;
}

void WaveRules::Onward() { Advance(); }

void WaveRules::OnwardUnlessHeld() {
  if (!game_.holdLastWave) Advance();
}

void WaveRules::Reinforcements() {
  CallOut();
  Advance();
}

void WaveRules::StealthReinforcements() {
  CallOut();
  VoiceOver(1, 0.0f);
  Advance();
}

// Releasing a hostage raises the manager's count for its wave, which is what lets AfterHostages
// advance in a later Apply. Hostages no longer tied up ignore the call.
void WaveRules::FreeHostages() {
  const Handle<HostageManager> manager = HostageManager::instance;
  if (!manager || manager->AllHostagesSavedForWave(manager->currentWave)) return;
  for (HostageScript* hostage : manager->CurrentHostages()) hostage->ReleaseHostage();
}

void WaveRules::AfterBombs() {
  BombManager& bombs = *BombManager::instance;
  // Advance runs while the argument is worked out, so the bombs activated belong to the wave just
  // started, not to the one just finished.
  if (bombs.AllBombsDiffusedForWave(game_.currentWaveIndex)) bombs.ActivateBombs(Advance());
}

void WaveRules::AfterHostages() {
  HostageManager& hostages = *HostageManager::instance;
  if (hostages.AllHostagesSavedForWave(game_.currentWaveIndex)) {
    hostages.ActivateHostages(Advance());
  }
}

void WaveRules::Escort() {
  // The hostages matter at index 0 alone; from index 1 on, a cleared wave is enough.
  if (game_.currentWaveIndex > 0 || HostageManager::instance->AllHostagesSavedForWave(0)) Advance();
}

void WaveRules::Patrols() {
  const int wave = Advance();
  // The gunners line is left out for the last wave: with totalWaves 4 it comes at waves 1 and 2,
  // while wave 3 gets the general call-out below.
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
  // Tested before wave 1, so that a mission of two waves takes the ending and not the opening.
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
  // With totalWaves 5 the hold applies at index 2: wave 3 starts, and its object appears, once
  // holdLastWave is false.
  if (game_.currentWaveIndex != game_.totalWaves - 3) {
    Advance();
  } else if (!game_.holdLastWave) {
    Show(game_.WaveObject(Advance()));
  }
}

// Indices 0 and 1 advance at once, the latter setting the hold. At index 2 an inactive second post
// makes the rule guide the player there and allow movement; while the post is active and the hold
// stands, nothing happens. Once the hold is cleared, the rule starts wave 3, hides the post and
// stops player movement.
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
  // The hold is tested first, so Advance is not called while it stands.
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
    // This rule runs again in each frame spent waiting, so the flag keeps the message from
    // repeating.
    game_.callOnce_ = true;
    AnnounceRow(game_.holdLastWave ? 0 : 1, 1.0f);
  }
  // The hold blocks just the step into the last wave; earlier steps ignore it, even though wave 1
  // sets it.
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

/*
 * Decides when a mission is won and what happens at its milestone, using a table of plain function
 * pointers. Of finds the row for a mission, and GUIManagerInGame::CheckMissionEndStatus then
 * drives it: during play it asks the won test each frame, calls Conclude once when that holds, and
 * asks the milestone test afterwards. The tests read state kept elsewhere, such as the kill count,
 * the arrival flag and the managers of hostages, bombs and targets. As the win is handled first, a
 * milestone reached in the same frame is told that the mission is already won.
 */
#include "missions/hud/EndRule.h"

#include "missions/CurrentMission.h"
#include "missions/GUIManagerInGame.h"
#include "missions/GameController.h"
#include "missions/bombs/BombManager.h"
#include "missions/hostages/HostageManager.h"
#include "missions/objectives/Checkpoint.h"
#include "missions/objectives/DestructibleManager.h"

namespace game {
namespace {

using enum AllMissions;

// Holds from the kill that fills the quota onwards: with 10 to kill it is true at 10, while
// BossKilled needs 11.
bool Killed() { return GUIManagerInGame::AllKilled(); }
bool Arrived() { return GameState::GetInstance().shouldFinishLevel; }
bool Rescued() { return HostageManager::instance->AllHostagesSaved(); }
bool Defused() { return BombManager::instance->AllBombsDiffused(); }
bool Demolished() { return DestructibleManager::instance->AllDestroyed(); }
/// The boss belongs to no wave, so he is one kill more.
bool BossKilled() { return GUIManagerInGame::KilledAnimals > GameController::enemiesShouldDie; }
// Stays false when the player arrives before the last kill. The mission is then won with its
// milestone still pending, and Conclude completes row 0 in place of RoadCleared.
bool KilledOnTheWay() { return Killed() && !Arrived(); }

// The second test is a template argument, so each combination is an ordinary function that fits
// EndRule::Test. It is asked only once the kills are done.
template <EndRule::Test Also>
bool KilledAnd() {
  return Killed() && Also();
}

template <int Row>
void Tick(bool /*won*/) {
  CompleteObjective(Row);
}

void RemindOfHostage(bool won) {
  if (!won) Announce("Release The last hostage!", 1.0f);
}

void GuardsCleared(bool won) {
  CompleteObjective(1);
  RemindOfHostage(won);
}

void RemindOfBombs(bool /*won*/) {
  CompleteObjective(2);
  if (!Defused()) Announce("Hurry up! Time is running out!", 1.0f);
}

void OpenTunnelExit(bool /*won*/) {
  CompleteObjective(1);
  AnnounceRow(2, 0.25f);
  VoiceOver(2, 1.0f);
  Checkpoint::OpenExit();
}

void LeaveSniperPost(bool /*won*/) {
  VoiceOver(4, 1.0f);
  VoiceOver(5, 7.0f);
  // RefreshGameplay shows the joystick only while this flag is false, so clearing it also brings
  // the joystick back.
  GameController::instance->disablePlayerMovement = false;
  GameController::instance->GuideToWaveObject(6);
  CompleteObjective(0);
  AnnounceRow(1, 1.0f);
}

void RoadCleared(bool won) {
  if (!won) CompleteObjective(0);
}

void SendToExit(bool /*won*/) { Announce("Reach extraction point!", 1.0f); }

void PathCleared(bool won) {
  CompleteObjective(2);
  SendToExit(won);
}

void BeginEscort(bool /*won*/) {
  CompleteObjective(0);
  AnnounceRow(1, 1.0f);
}

// clang-format off
/// Every other mission is won by its kills alone.
const EndRule kRules[] = {
  // mission                        won when            ticks   milestone
  {k_JungleDay_Hostages,           KilledAnd<Rescued>, {},     Killed, RemindOfHostage},
  {k_PathwayToTunnel_Part1,        Killed,             {0}},
  {k_PathwayToTunnel_Part2,        Killed,             {0}},
  {k_TunnelBombs,                  KilledAnd<Defused>, {},     Killed, RemindOfBombs},
  {k_TunnelDark,                   KilledAnd<Arrived>, {},     Killed, OpenTunnelExit},
  {k_JungleNight_First,            KilledAnd<Arrived>, {2}},
  {k_JungleNight_Sniper,           KilledAnd<Arrived>, {1},    Killed, LeaveSniperPost},
  {k_JungleNight_Getaway,          KilledAnd<Arrived>, {},     KilledOnTheWay, RoadCleared},
  {k_CompoundNight_Boss,           BossKilled,         {1}},
  {k_CompoundDay_Gunners,          Killed,             {1}},
  {k_CompoundDay_Bombers,          Killed,             {1}},
  {k_TunnelHostages_Legendary,     KilledAnd<Arrived>, {},     Killed, Tick<1>},
  {k_JungleDaySniper_Legendary,    Killed,             {0}},
  {k_JungleNightStealth_Legendary, Killed,             {0}},
  {k_CompoundNight_StealthHostage, KilledAnd<Rescued>, {},     Killed, GuardsCleared},
  {k_CompoundNight_Documents,      KilledAnd<Arrived>, {2},    Killed, SendToExit},
  {k_TunnelCollection,             KilledAnd<Arrived>, {},     Killed, Tick<1>},
  {k_TunnelDestruction,            KilledAnd<Arrived>, {},     KilledAnd<Demolished>, Tick<1>},
  {k_PathwayRescue_Hostage,        Killed,             {1, 2}, Rescued, BeginEscort},
  {k_PathwayDocuments,             KilledAnd<Arrived>, {},     Killed, PathCleared},
  {k_PathwayBlockage,              KilledAnd<Arrived>, {1}},
  {k_SeaPortFirst,                 KilledAnd<Arrived>, {},     Killed, Tick<1>},
  {k_SeaPortCollection,            KilledAnd<Arrived>, {},     Killed, Tick<2>},
  {k_SeaPortEnemySnipers,          Killed,             {1}},
  {k_SeaPortEnemyBazookas,         Killed,             {1}},
  {k_SeaPortNight_CarGunners,      KilledAnd<Arrived>, {},     Killed, Tick<2>},
};
// clang-format on

}  // namespace

const EndRule& EndRule::Of(AllMissions mission) {
  // Serves the missions without a row. It has no milestone, which is why the caller checks that
  // pointer before using it, and its k_None matches none of the special cases in Conclude.
  static const EndRule kByKills{k_None, Killed};
  for (const EndRule& rule : kRules) {
    if (rule.mission == mission) return rule;
  }
  return kByKills;
}

void EndRule::Conclude(bool milestonePending) const {
  if (mission == k_TunnelDark || mission == k_JungleNight_Sniper) HideArrow();
  // A pending milestone means that the last kill and the win fell in the same frame. In the
  // stealth mission this completes row 0, and GuardsCleared completes row 1 straight after.
  if (milestonePending &&
      (mission == k_JungleNight_Getaway || mission == k_CompoundNight_StealthHostage)) {
    CompleteObjective(0);
  }
  for (const int row : objectives) CompleteObjective(row);
}

}  // namespace game

/*
 * Holds a fixed table of how missions fit the objective rows of their scenes, and looks up the
 * entry for one mission. ObjectivesManager::Start works through an entry in order: it erases the
 * removed rows, writes the terms over the rows that remain, then schedules the opening banners and
 * the voice-overs. The row numbers of terms and openings therefore count after the removals. In a
 * banner the row comes first and the delay second, so {{0, 2}} announces the first row after two
 * seconds.
 */
#include "missions/objectives/MissionObjectives.h"

namespace game {
namespace {

using enum AllMissions;

// These three lists are copied into the table while it is being built, in order of definition, so
// they have to stay above it.
const std::vector<int> kAllRows;
const std::vector<int> kTwoRows{2};
// The higher index comes first because each erase moves the later rows down. From rows A, B and C,
// erasing 2 leaves A and B, and erasing 1 then leaves A. The order {1, 2} would leave A and C
// after the first step, and 2 would no longer exist.
const std::vector<int> kOneRow{2, 1};

// UpdateStatus passes these through Localized before they reach the panel, so a change of wording
// here is also a change of the term that is looked up.
constexpr std::string_view kHostiles = "Eliminate all hostile threats.";
constexpr std::string_view kTerminate = "Terminate all hostile threats.";
constexpr std::string_view kEnemies = "Eliminate all enemies.";
constexpr std::string_view kThreats = "Eliminate all threats.";
constexpr std::string_view kClearTunnel = "Clear the tunnel.";
constexpr std::string_view kExitInTime = "Reach the extraction point in time.";

// clang-format off
const MissionObjectives kObjectives[] = {
  {k_JungleDay_Easy, {1}, {"Eliminate all threats and clear the area."}, {{0, 2}}},
  {k_PathwayToTunnel_Part1, kOneRow, {"Destroy Landmines and eliminate all hostile threats."}},
  {k_PathwayToTunnel_Part2, kOneRow, {kHostiles}, {{0, 1}}},
  {k_TunnelDark, kAllRows,
   {"Equip night vision goggles.", kHostiles, "Go to extraction point outside tunnel entrance."}},
  {k_JungleNight_First, kAllRows,
   {"Kill the guard with knife and collect Ammo.", kHostiles,
    "Kill the gunner on roof and equip sniper rifle"}},
  {k_JungleNight_Sniper, kTwoRows},
  {k_JungleNight_Getaway, kAllRows,
   {"Eliminate all attackers to secure vehicle path", "Shoot and destroy all visible landmines",
    "Reach the extraction point in the escape vehicle"}},
  {k_CompoundNight_Boss, kTwoRows},
  {k_CompoundDay_Bombers, kAllRows,
   {"Eliminate all suicide bombers in the compound.", kTerminate}, {{0, 2}, {1, 8}}},
  {k_PathwayBackwards_Part1, kOneRow, {kHostiles}, {{0, 1}}},
  {k_PathwayBackwards_Part2, kOneRow, {kHostiles}, {{0, 1}}},
  {k_TunnelHostages_Legendary, kAllRows,
   {"Rescue hostages without alerting enemy.", kHostiles, "Get to extraction point."},
   {{0, 2}}, {{3, 3}, {4, 7}}},
  {k_JungleDaySniper_Legendary, kAllRows,
   {kTerminate, "Reach target point and take position to kill all terrorists."}},
  {k_JungleNightStealth_Legendary, kOneRow, {"Stealth kill all hostile threats."},
   {{0, 2}}, {{7, 2}}},
  {k_CompoundNight_StealthHostage, kTwoRows,
   {"Rescue hostages in time without tripping alarm.", kTerminate}, {{0, 1}}},
  {k_CompoundNight_Documents, kAllRows,
   {"Eliminate all threats from area one.", "Collect documents from area two.",
    "Clear the area and reach the extraction point."}},
  {k_TunnelCollection, kAllRows,
   {"Collect all 5 packages.", kClearTunnel, "Reach the extraction point."}},
  {k_TunnelDestruction, kAllRows,
   {"Destroy all 5 digital equipments in time.", kClearTunnel, kExitInTime}, {{0, 2}}},
  {k_PathwayRescue_Hostage, kAllRows, {}, {{0, 1}}},
  {k_PathwayDocuments, kAllRows,
   {"Collect the package at other end.", "Head back to extraction point.", kHostiles}},
  {k_PathwayBlockage, kAllRows,
   {"Clear the blockage at the end of path.", kEnemies, kExitInTime}, {{0, 1}}},
  {k_SeaPortFirst, kTwoRows, {"Destroy all enemy weapon shipments.", kEnemies}},
  {k_SeaPortSecond, kOneRow, {kEnemies}, {{0, 2}}},
  {k_SeaPortCollection, kAllRows, {}, {{0, 2}}},
  {k_SeaPortSniper, kTwoRows, {"Stop enemies from entering warehouse.", kThreats}, {{0, 2}}},
  {k_SeaPortEnemySnipers, kTwoRows, {"Locate and kill all enemy snipers.", kThreats}},
  {k_SeaPortSniper2, kTwoRows, {"Counter enemy snipers.", kThreats}, {{0, 2}}},
  {k_SeaPortEnemyBazookas, kTwoRows, {"Locate and kill all bazooka enemies.", kThreats}},
  {k_SeaPortNight_CarGunners, kOneRow, {"Destroy 10 Enemies' Armored Vehicles"}},
  {k_SeaPortNight_CarProtect, kTwoRows, {"Protect friendly vehicle", kThreats}, {{1, 5}}},
  {k_SeaPortNight_Flares, kOneRow, {kThreats}},
  {k_SeaPortNight_Thunder, kOneRow, {kThreats}},
  {k_SeaPortNight_Escape, kOneRow, {kThreats}},
  {k_JungleDay_Endless, {1}, {kThreats}},
  {k_JungleNight_Endless, kOneRow, {kThreats}},
  {k_SeaPort_Endless, kOneRow, {kThreats}},
  {k_SeaPortNight_Endless, kOneRow, {kThreats}},
};
// clang-format on

}  // namespace

// Searches from the top and takes the first match, so a second entry for the same mission would
// have no effect. The reference stays valid after the call, since the table and the fallback both
// have static storage.
const MissionObjectives& MissionObjectives::Of(AllMissions mission) {
  // A default entry, with no removals, terms or banners, for missions that the table does not
  // name: the loops in ObjectivesManager then find nothing to change, and the scene's own rows are
  // shown.
  static const MissionObjectives kAsInTheScene;
  for (const MissionObjectives& objectives : kObjectives) {
    if (objectives.mission == mission) return objectives;
  }
  return kAsInTheScene;
}

}  // namespace game

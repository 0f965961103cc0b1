/*
 * Keeps the table that says how each mission begins, and finds a mission's row in it. The
 * controller asks Of again at several stages of the opening, for the start point, the camera, the
 * heading and the takeover. Rows are filled by position, so their columns must follow the order of
 * the fields in MissionSetup, and columns left off the end keep the defaults given there.
 */
#include "missions/control/MissionSetup.h"

namespace game {
namespace {

using enum AllMissions;
using enum StartPoint;

// A row must fill every column before the last one it sets, so kNone stands for no heading or no
// announcement, and an empty string for no camera.
constexpr std::nullopt_t kNone = std::nullopt;
// The row of k_SeaPortSniper ends with this: the player starts at the fourth point turned to -90,
// sees StartCam2 first, gets his objective 1 second after taking over and cannot walk.
constexpr bool kFixed = true;
constexpr bool kWalks = false;
constexpr bool kPrimary = true;

// clang-format off
constexpr MissionSetup kSetups[] = {
  // mission                        start       heading camera     announce
  {k_JungleDay_Easy,               Dark},
  {k_JungleDay_Hostages,           Main,       kNone, "StartCam",  kNone, kWalks, kPrimary},
  {k_PathwayToTunnel_Part1,        Main,       55},
  {k_PathwayToTunnel_Part2,        Third,      45},
  {k_TunnelBombs,                  Main,       330,   "StartCam"},
  {k_TunnelDark,                   Dark,       235},
  {k_JungleNight_First,            Dark,       155,   "StartCam2"},
  {k_JungleNight_Sniper,           Main,       50,    "StartCam",  1,     kFixed},
  {k_JungleNight_Getaway,          Third,      200},
  {k_CompoundNight_Boss,           Main,       210,   "StartCam",  1,     kWalks, kPrimary},
  {k_CompoundDay_Gunners,          Main,       kNone, "StartCam",  1,     kWalks, kPrimary},
  {k_CompoundDay_Bombers,          Dark},
  {k_PathwayBackwards_Part1,       Backwards1, 240},
  {k_PathwayBackwards_Part2,       Backwards2, 300},
  {k_TunnelHostages_Legendary,     Third,      5},
  {k_JungleDaySniper_Legendary,    Third,      kNone, "",          1,     kFixed},
  {k_JungleNightStealth_Legendary, Fourth,     270},
  {k_CompoundNight_StealthHostage, Dark,       150},
  {k_CompoundNight_Documents,      Third,      270},
  {k_TunnelCollection,             Main,       330},
  {k_TunnelDestruction,            Main,       330},
  {k_PathwayRescue_Hostage,        Backwards1, 240},
  {k_PathwayDocuments,             Backwards1, 240},
  {k_PathwayBlockage,              Main,       55},
  {k_SeaPortFirst,                 Main,       -90,   "StartCam",  2,     kWalks, kPrimary},
  {k_SeaPortSecond,                Dark,       180},
  {k_SeaPortCollection,            Third,      270},
  {k_SeaPortSniper,                Fourth,     -90,   "StartCam2", 1,     kFixed},
  {k_SeaPortEnemySnipers,          Fifth,      270,   "StartCam3", 2,     kWalks, kPrimary},
  {k_SeaPortSniper2,               Sixth,      0,     "",          1,     kFixed},
  {k_SeaPortEnemyBazookas,         Seventh,    0,     "StartCam4", 2,     kWalks, kPrimary},
  {k_SeaPortNight_CarGunners,      Fourth,     -90,   "",          1,     kFixed},
  {k_SeaPortNight_CarProtect,      Main,       0,     "",          1},
  {k_SeaPortNight_Flares,          Dark,       80,    "",          1,     kFixed},
  {k_SeaPortNight_Thunder,         Third,      -90,   "",          1},
  {k_SeaPortNight_Escape,          Fifth,      90,    "",          1,     kFixed},
  {k_JungleNight_Endless,          Fourth,     270},
  {k_SeaPort_Endless,              Third,      0},
  {k_SeaPortNight_Endless,         Main,       -90},
};
// clang-format on

}  // namespace

MissionSetup MissionSetup::Of(AllMissions mission) {
  for (const MissionSetup& setup : kSetups) {
    // The first match wins, so a second row for the same mission would have no effect.
    if (setup.mission == mission) return setup;
  }
  // A mission without a row starts at Main with the scene's own heading and no start camera, so it
  // begins at once.
  return {mission};
}

}  // namespace game

/*
 * Activates the group of pickups that belongs to the current mission, once, as the component
 * starts. Start asks GroupOfMission for a handle and sets that object active. It hides nothing, so
 * a group left active in the scene would show whatever the mission.
 */
#include "player/pickups/LevelPickupsManager.h"

#include "foundation/GameState.h"

namespace game {

void LevelPickupsManager::Start() {
  if (const Handle<Object> group = GroupOfMission()) group->SetActive(true);
}

Handle<Object> LevelPickupsManager::GroupOfMission() const {
  using enum AllMissions;
  const std::pair<AllMissions, Handle<Object>> groups[] = {
      {k_JungleDay_Easy, pickupJungleDay_Easy},
      {k_JungleDay_Hostages, pickupJungleDay_Hostages},
      {k_PathwayToTunnel_Part1, pickupPathwayToTunnel_Part1},
      {k_PathwayToTunnel_Part2, pickupPathwayToTunnel_Part2},
      {k_TunnelBombs, pickupTunnelBombs},
      {k_TunnelCollection, pickupTunnelBombs},
      {k_TunnelDestruction, pickupTunnelBombs},
      {k_TunnelDark, pickupTunnelDark},
      {k_JungleNight_First, pickupJungleNight_First},
      {k_JungleNight_Sniper, pickupJungleNight_Sniper},
      {k_JungleNight_Getaway, pickupJungleNight_Getaway},
      {k_CompoundNight_Boss, pickupCompoundNight_Boss},
      {k_CompoundNight_StealthHostage, pickupCompoundNight_Boss},
      {k_CompoundNight_Documents, pickupCompoundNight_Boss},
      {k_CompoundDay_Gunners, pickupCompoundDay_Gunners},
      {k_CompoundDay_Bombers, pickupCompoundDay_Bombers},
      {k_PathwayBackwards_Part1, pickupPathwayBackwards_Part1},
      {k_PathwayBackwards_Part2, pickupPathwayBackwards_Part2},
      {k_JungleDaySniper_Legendary, pickupJungleDaySniper_Legendary},
  };
  for (const auto& [mission, group] : groups) {
    if (mission == GameState::GetInstance().currentMission) return group;
  }
  // A mission without a row, such as k_SeaPortSniper, ends here with null, and Start then shows
  // nothing. A row whose handle is unset has the same result.
  return nullptr;
}

}  // namespace game

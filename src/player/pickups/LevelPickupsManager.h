#pragma once

#include "foundation/Common.h"

namespace game {

/// Shows the current mission's group of pickups. The groups start hidden, and any may be absent.
class LevelPickupsManager final : public Component {
 public:
  Handle<Object> pickupJungleNight_First;
  Handle<Object> pickupJungleNight_Sniper;
  Handle<Object> pickupJungleNight_Getaway;
  Handle<Object> pickupJungleDay_Easy;
  Handle<Object> pickupJungleDay_Hostages;
  /// Also for the tunnel's collection and destruction missions.
  Handle<Object> pickupTunnelBombs;
  Handle<Object> pickupTunnelDark;
  Handle<Object> pickupPathwayToTunnel_Part1;
  Handle<Object> pickupPathwayToTunnel_Part2;
  /// For every mission in the compound by night.
  Handle<Object> pickupCompoundNight_Boss;
  Handle<Object> pickupCompoundDay_Gunners;
  Handle<Object> pickupPathwayBackwards_Part1;
  Handle<Object> pickupPathwayBackwards_Part2;
  Handle<Object> pickupCompoundDay_Bombers;
  Handle<Object> pickupJungleDaySniper_Legendary;

 private:
  void Start() override;
  Handle<Object> GroupOfMission() const;
};

}  // namespace game

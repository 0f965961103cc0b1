#include "missions/MissionTest.h"

namespace game {
namespace {

using NextMissionTest = MissionTest;

// The objectives, the minimap and the analytics name the mission by its stored title.
TEST_F(NextMissionTest, NextNamesTheMissionItMovesTo) {
  scene::Register(scenes::kMissionIntro, [] {});
  const auto& missions = MissionDetails::GetInstance().missionsList;
  Play(k_JungleDay_Easy, WavesOf({1}));

  hud().Next();
  EXPECT_EQ(state().currentMission, k_JungleDay_Hostages);
  EXPECT_EQ(state().MissionName(state().currentMission), missions[1].title);
  EXPECT_EQ(prefs::GetInt(keys::kCurrentLevel), 2);

  prefs::SetInt(keys::kCurrentLevel, state().lastMission);
  hud().Next();
  EXPECT_EQ(state().currentMission, k_JungleDay_Easy);
  EXPECT_EQ(state().currentMissionTitle, missions[0].title);

  // A stored level that no mission has reads as none launched yet.
  prefs::SetInt(keys::kCurrentLevel, -2);
  hud().Next();
  EXPECT_EQ(state().currentMission, k_JungleDay_Easy);
  EXPECT_EQ(prefs::GetInt(keys::kCurrentLevel), 1);
}

}  // namespace
}  // namespace game

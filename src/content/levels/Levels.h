#pragma once

// The mission scenes.
namespace game {

void BuildTrainingScene();
void BuildJungleDayScene();
void BuildSeaPortDayScene();
void BuildSeaPortNightScene();
void BuildMountainScene();

}  // namespace game

#pragma once

// The mission scenes.
namespace game {

void BuildTrainingScene();
void BuildJungleDayScene();

}  // namespace game

#pragma once

namespace game {

/// The loading screen that stands before every mission.
void BuildMissionIntroScene();

}  // namespace game

#pragma once

namespace game {

void BuildSplashScene();
void BuildVideoScene();
/// The story's opening, before the first mission, and its ending, after the last.
void BuildGameIntroScene();
void BuildGameCompleteScene();

}  // namespace game

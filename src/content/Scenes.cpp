/*
 * Gives the engine a builder function for each scene name. The order of the calls matters, because
 * scenes are also known by number: the splash comes first as 0, and that is the number main loads
 * at the start. This must run before that load.
 */
#include "content/Scenes.h"

#include "content/levels/Levels.h"
#include "content/screens/hud/MissionIntro.h"
#include "content/screens/legacy/OlderScreens.h"
#include "content/screens/menu/MenuScreens.h"
#include "content/screens/startup/StartupScenes.h"
#include "foundation/Common.h"
#include "foundation/SceneNames.h"

namespace game {

void RegisterScenes() {
  // The splash is scene 0.
  scene::Register(scenes::kSplash, BuildSplashScene);
  // Numbers go on in the order of the calls, so the video is 1, the menu 2 and the mission intro
  // 5. A scene put in between shifts those after it.
  scene::Register(scenes::kVideo, BuildVideoScene);
  scene::Register(scenes::kMenu, BuildMenuScene);
  scene::Register(scenes::kGameIntro, BuildGameIntroScene);
  scene::Register(scenes::kGameComplete, BuildGameCompleteScene);

  scene::Register(scenes::kMissionIntro, BuildMissionIntroScene);
  scene::Register(scenes::kTutorial, BuildTrainingScene);
  scene::Register(scenes::kJungleDay, BuildJungleDayScene);
  scene::Register(scenes::kJungleNight, BuildJungleNightScene);
  scene::Register(scenes::kCompoundDay, BuildCompoundDayScene);
  scene::Register(scenes::kCompoundNight, BuildCompoundNightScene);
  scene::Register(scenes::kSeaPortDay, BuildSeaPortDayScene);
  scene::Register(scenes::kSeaPortNight, BuildSeaPortNightScene);
  scene::Register(scenes::kMountainPath, BuildMountainScene);

  scene::Register(scenes::kOlderMenu, BuildOlderMenuScene);
  scene::Register(scenes::kOlderShop, BuildOlderShopScene);
  scene::Register(scenes::kTunnel, BuildTunnelScene);
}

}  // namespace game

/*
 * Builds the practice range and hands its targets to the tutorial. The tutorial object gets the
 * rig's walker and look controller first, then the hints are tied to it and the HUD. Last, each
 * row of a table of ground points becomes one wave.
 */
#include "content/levels/Level.h"
#include "content/levels/Levels.h"
#include "content/prefabs/goals/GoalProps.h"
#include "content/prefabs/player/Pickups.h"
#include "foundation/Tags.h"
#include "missions/training/TargetAI.h"
#include "missions/training/TutorialManager.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/look/FPSController.h"

namespace game {

void BuildTrainingScene() {
  Level level("Places/Range");
  level.Start(level.Marker("Start"));
  BuildAmmoBox(level.props, level.Ground(2.0f, -0.6f), 180.0f, true);

  auto& tutorial = scene::Create("Training").SetTag(tags::kTutorial).Add<TutorialManager>();
  tutorial.FPSWalker = level.rig.walker;
  tutorial.FPSControl = level.rig.look;
  AddTrainingHints(level.hud, tutorial);

  // Near ones to learn on, farther ones for the other gun, a group for a grenade, and a last test.
  const std::vector<Vec2> waves[] = {{{-4, 10}, {0, 10}, {4, 10}},
                                     {{-8, 10}, {0, 20}, {8, 10}},
                                     {{-1.4f, 13}, {0, 13.8f}, {1.4f, 13}},
                                     {{-4, 20}, {4, 20}, {-2, 10}, {2, 30}}};
  // Waves are appended in table order, so moving a row changes when its targets come up.
  for (const std::vector<Vec2>& spots : waves) {
    TutorialManager::Waves& wave = tutorial.tutorialWave.emplace_back();
    for (const Vec3& spot : level.Ground(spots)) wave.targ.emplace_back(BuildTrainingTarget(spot));
    // The count follows the row, so the last wave needs 4 kills and the others 3.
    wave.targetsToKill = static_cast<int>(spots.size());
  }
}

}  // namespace game

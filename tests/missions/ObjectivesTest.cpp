#include "engine/ui/text/Text.h"
#include "missions/MissionTest.h"

namespace game {
namespace {

class ObjectivesTest : public MissionTest {};

// The tunnel rescue keeps all three rows and writes its own terms into them. A row that is not
// there is ticked by nobody, and a scene a row short logs the term it cannot show.
TEST_F(ObjectivesTest, TheTunnelRescueFillsItsThreeRowsAndTicksOnlyRowsThatExist) {
  Play(k_TunnelHostages_Legendary, WavesOf({1, 1}), [](Level& level) {
    AddHostages(level, {{100.0f, {Captive{{{0, 0, 40}}, {0, 0, 45}}}}});
  });
  ObjectivesManager& objectives = *ObjectivesManager::instance;
  ASSERT_EQ(objectives.missionObjectives.size(), 3u);
  EXPECT_EQ(objectives.missionObjectives[0].inMapObjective->text,
            Localized("Rescue hostages without alerting enemy."));
  EXPECT_EQ(objectives.missionObjectives[2].inMapObjective->text,
            Localized("Get to extraction point."));

  objectives.ObjectiveCompleted(3);
  EXPECT_TRUE(Logged("INDEX OUT OF RANGE FOR OBJECTIVE = 3"));
  EXPECT_EQ(Ticks(), "---");
  objectives.ObjectiveCompleted(0);
  EXPECT_EQ(Ticks(), "x--");

  objectives.missionObjectives.pop_back();
  objectives.UpdateStatus();
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_EQ(Ticks(), "x-");
}

}  // namespace
}  // namespace game

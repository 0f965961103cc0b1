#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "missions/training/dummyTarg.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using TrainingTest = EngineTest;

// The range's walker heads for its mark as soon as the scene starts, and gets there.
TEST_F(TrainingTest, TheWalkerSetsOffForItsTargetWhenTheSceneStarts) {
  Open([] {
    AddGround(60);
    scene::Create("Navigation").Add<NavMesh>(MaskOf(0));
  });
  constexpr Vec3 kMark{12.0f, 0.0f, 15.0f};
  Object& mark = scene::Create("Mark", kMark);
  Object& walker = scene::Create("Walker", {-10.0f, 0.0f, -10.0f});
  auto& agent = walker.Add<NavAgent>();
  agent.speed = 4.0f;
  auto& dummy = walker.Add<dummyTarg>();
  dummy.target = mark;
  dummy.agent = agent;
  EXPECT_FALSE(agent.hasPath());
  Step();
  EXPECT_LT(Distance(agent.destination(), kMark), 0.1f);
  StepFor(12.0f);
  EXPECT_LT(Distance(Flat(walker.position()), Flat(kMark)), 1.0f);
}

}  // namespace
}  // namespace game

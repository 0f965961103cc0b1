/*
 * Checks path finding, the agents that walk the paths, and meshes that are baked to a file and
 * read back. Both fixtures build hilly ground with a wall across the middle and a tower, then make
 * a mesh from them. The first group asks for paths and steps agents over that mesh; the second
 * compares a mesh read from its file with one built at load, triangle by triangle.
 */
#include <span>

#include "engine/navigation/NavAgent.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"
#include "support/Arena.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

// Heights stay within 1.5 of zero, and along x = 0 the ground is level at 0.
float Hills(float x, float z) { return 1.5f * std::sin(0.15f * x) * std::cos(0.11f * z); }

class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    Open([] {
      AddGround(100, 0, Hills);
      // Blocks are placed by their middle: the wall runs from x = -15 to 15 and rises to 6, and
      // the tower below has its roof at 5.
      AddBlock({0, 0, 0}, {30, 12, 1});
      AddBlock({30, 0, 30}, {6, 10, 6});
      scene::Create("Navigation").Add<NavMesh>(MaskOf(0));
    });
  }

  static Vec3 Ground(float x, float z) { return {x, Hills(x, z), z}; }
  static NavAgent& AddAgent(Vec3 position) {
    auto& agent = scene::Create("Agent", position).Add<NavAgent>();
    agent.speed = 5.0f;
    agent.angularSpeed = 360.0f;
    return agent;
  }
};

TEST_F(NavigationTest, PathsGoAroundWallsAndTellWhatCannotBeReached) {
  const NavPath around = navigation::FindPath(Ground(0, -10), Ground(0, 10) + kUp);
  EXPECT_TRUE(around.complete());
  // The wall is rounded at x = 15 or -15, which takes at least 36 m in a straight line, a little
  // more with room for the agent. The goal is 1 m above the ground and is still accepted.
  EXPECT_NEAR(around.length(), 38.0f, 3.0f);

  // The goal is on the roof of the tower, so the path leads only to its foot, within 6 m of the
  // middle.
  const NavPath roof = navigation::FindPath(Ground(0, -10), {30, 5, 30});
  EXPECT_EQ(roof.status, NavPath::Status::Partial);
  EXPECT_LT(Length(Flat(roof.corners.back() - Vec3(30, 0, 30))), 6.0f);
  EXPECT_EQ(navigation::FindPath(Ground(0, -10), {90, 0, 0}).status, NavPath::Status::Invalid);
}

TEST_F(NavigationTest, AnAgentKeepsToTheGroundAndCoastsInsideItsStoppingDistance) {
  NavAgent& agent = AddAgent(Ground(0, -20));
  const Vec3 goal = Ground(10, 25) + kUp;
  agent.stoppingDistance = 12.0f;
  ASSERT_TRUE(agent.SetDestination(goal));
  for (int frame = 0; frame < 900; ++frame) {
    Step();
    const Vec3 at = agent.object().position();
    ASSERT_NEAR(at.y, Hills(at.x, at.z), 0.06f);
    // The heading is checked only near the full speed of 5, since a slow agent may still be
    // turning.
    if (Length(agent.velocity()) > 4.0f) {
      ASSERT_LT(Angle(agent.velocity(), agent.object().forward()), 20.0f);
    }
  }
  EXPECT_EQ(agent.velocity(), kZero);
  // Braking begins at 12 m and the agent rolls about 1 m further before it stands.
  EXPECT_NEAR(Distance(agent.object().position(), goal), 10.9f, 1.0f);
}

TEST_F(NavigationTest, AnAgentFollowsAMovingGoalAndResumesWhereItIsPut) {
  NavAgent& agent = AddAgent(Ground(-25, -10));
  for (int frame = 0; frame < 600; ++frame) {
    // The goal is set anew before every step, so the agent has to keep its pace through constant
    // changes of path; the goal ends at x = 4.95.
    agent.SetDestination(Ground(-25 + 0.05f * frame, 10));
    Step();
  }
  EXPECT_LT(Distance(agent.object().position(), agent.destination()), 2.0f);

  // Switched off, moved and switched on again, the agent has to stay where it was put and not walk
  // on to its old goal.
  agent.SetEnabled(false);
  agent.object().SetPosition(Ground(20, -30));
  agent.SetEnabled(true);
  StepFor(1.0f);
  EXPECT_LT(Distance(agent.object().position(), Ground(20, -30)), 0.06f);
  agent.SetDestination(Ground(25, -30));
  StepFor(4.0f);
  EXPECT_LT(Distance(agent.object().position(), Ground(25, -30)), 0.2f);
}

TEST_F(NavigationTest, AgentsThatCrossPassEachOther) {
  std::vector<NavAgent*> agents;
  for (int i = 0; i < 8; ++i) {
    // The agents start evenly spaced on a circle of 10 m and each heads for the opposite point, so
    // all the paths meet in the middle.
    const Vec3 out = Euler(0.0f, 45.0f * i, 0.0f) * kForward * 10.0f;
    agents.push_back(&AddAgent(Ground(out.x, out.z - 25)));
    agents.back()->SetDestination(Ground(-out.x, -out.z - 25));
  }
  for (int frame = 0; frame < 900; ++frame) {
    Step();
    // Only the first agent is measured against the others, and it is left out of the span so that
    // it isn't compared with itself.
    for (const NavAgent* other : std::span(agents).subspan(1)) {
      ASSERT_GT(Distance(agents[0]->object().position(), other->object().position()), 0.7f);
    }
  }
  for (const NavAgent* agent : agents) {
    EXPECT_LT(Distance(agent->object().position(), agent->destination()), 0.3f);
  }
}

/// The arena with its tower where a test puts it, and its mesh's tiles baked into the data folder.
class BakedNavigationTest : public EngineTest {
 protected:
  static constexpr Vec3 kTower{30, 0, 30};
  static constexpr Vec3 kFrom{0, 0, -10};
  static constexpr Vec3 kTo{20, 0, 40};

  // Makes the folder the tiles are baked into a place to load from, so `bakedPath` can find them
  // there.
  BakedNavigationTest() { resources::AddFolder(dataFolder()); }

  /// Opens the arena and gives its mesh's triangles.
  std::vector<Vec3> OpenArena(Vec3 tower, const std::string& bakedPath = "Navigation/Arena") {
    Open([tower, bakedPath] {
      AddGround(100, 0, Hills);
      AddBlock({0, 0, 0}, {30, 12, 1});
      AddBlock(tower, {6, 10, 6});
      scene::Create("Navigation").Add<NavMesh>(MaskOf(0)).bakedPath = bakedPath;
    });
    return navigation::Triangles();
  }

  std::vector<Vec3> Path() const { return navigation::FindPath(kFrom, kTo).corners; }
  std::string file() const { return files::InDataFolder("Navigation/Arena.nav"); }

  void Bake(Vec3 tower) {
    // Baking writes nothing when the file is already up to date, so an old one is removed to be
    // sure that this bake yields a file.
    files::Delete(file());
    navigation::StartBaking();
    OpenArena(tower);
    ASSERT_EQ(navigation::FinishBaking(dataFolder()), std::vector{file()});
  }
};

TEST_F(BakedNavigationTest, ABakedMeshIsReadBackAsTheOneBuiltAtLoad) {
  navigation::StartBaking();
  const std::vector<Vec3> built = OpenArena(kTower);
  EXPECT_FALSE(navigation::FromBakedFile());
  const std::vector<Vec3> builtPath = Path();
  ASSERT_EQ(navigation::FinishBaking(dataFolder()), std::vector{file()});

  EXPECT_EQ(OpenArena(kTower), built);
  EXPECT_TRUE(navigation::FromBakedFile());
  EXPECT_EQ(Path(), builtPath);
  // More than two corners means that the path really bends, so the comparison covers more than its
  // two ends.
  EXPECT_GT(builtPath.size(), 2u);

  // Nothing has changed, so baking again writes nothing.
  navigation::StartBaking();
  OpenArena(kTower);
  EXPECT_TRUE(navigation::FinishBaking(dataFolder()).empty());
}

TEST_F(BakedNavigationTest, TilesThatAreStaleMissingOrDamagedAreBuiltAtLoad) {
  // The tower moves to (18, 0, 34), onto the way from the end of the wall to `kTo`, so a stale
  // mesh would lead the path through it.
  const Vec3 moved = kTower + Vec3(-12, 0, 4);
  const struct {
    const char* name;
    Vec3 tower;
    std::function<void(std::string&)> spoil;
  } cases[] = {
      {"the tower has moved", moved, [](std::string&) {}},
      {"missing", kTower, [](std::string& bytes) { bytes.clear(); }},
      {"cut short", kTower, [](std::string& bytes) { bytes.resize(bytes.size() / 2); }},
      {"a byte is wrong", kTower, [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }},
      {"another kind of file", kTower, [](std::string& bytes) { bytes = "IMNV, or so it says"; }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    Bake(kTower);
    std::string bytes = *files::Read(file());
    test.spoil(bytes);
    // Emptied bytes stand for a missing file, which is deleted instead of written with nothing in
    // it.
    ASSERT_TRUE(bytes.empty() ? files::Delete(file()) : files::Write(file(), bytes));

    // An empty path has the mesh built at load and gives the expected result; the second opening
    // names the spoiled file and has to come to the same.
    const std::vector<Vec3> built = OpenArena(test.tower, "");
    const std::vector<Vec3> builtPath = Path();
    EXPECT_EQ(OpenArena(test.tower), built);
    EXPECT_FALSE(navigation::FromBakedFile());
    EXPECT_EQ(Path(), builtPath);
  }
}

}  // namespace
}  // namespace engine

/*
 * Loads whole places and probes them with rays, straight lines and walking paths, to show that
 * roads are clear, posts have a view, and the ground and borders have no gaps. Visit must come
 * first in each test, since Marker looks its names up in the place that Visit loaded last. Probes
 * for ground and sight use kSolid, while those for passage also count fences.
 */
#include <fmt/core.h>

#include "content/levels/Place.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "foundation/Layers.h"
#include "support/EngineTest.h"

namespace game {
namespace {

constexpr LayerMask kSolid = MaskOf(layers::kWorld);
constexpr LayerMask kSolidOrFence = MaskOf(layers::kWorld, layers::kBarrier);

class Places : public EngineTest {
 protected:
  void Visit(std::string_view path) {
    Open([&] { place_ = &LoadPlace(scene::Create("Level"), path); });
    Step(2);
  }
  Vec3 Marker(std::string_view name) const { return place_->Part(name).position(); }

 private:
  Object* place_ = nullptr;
};

TEST_F(Places, TheJungleRoadHasGroundAndRoomForAJeep) {
  Visit("Places/JungleNight");
  for (int n = 0; n < 23; ++n) {
    // Raised by one, so ground level with the marker is hit at distance 1.0. Ground 0.03 higher
    // gives 0.97, which still passes.
    const Vec3 from = Marker(fmt::format("Road{}", n)) + kUp;
    const Vec3 to = Marker(fmt::format("Road{}", n + 1)) + kUp;
    const auto ground = physics::Raycast(from, kDown, 1.05f, kSolid);
    ASSERT_TRUE(ground) << n;
    EXPECT_NEAR(ground->distance, 1.0f, 0.05f) << n;
    for (const float side : {-1.2f, 0.0f, 1.2f}) {
      // Level and square to the stretch, so the three lines cover a lane 2.4 wide.
      const Vec3 offset = Normalized(Cross(kUp, to - from)) * side;
      EXPECT_FALSE(physics::Linecast(from + offset, to + offset, kSolidOrFence)) << n;
    }
  }
}

TEST_F(Places, SniperPostsSeeTheirGround) {
  Visit("Places/JungleDay");
  const std::pair<const char*, const char*> views[] = {
      {"PostA", "Village"},           {"PostA", "Road10"},   {"PostA", "Road11"},
      {"PostA", "VillageTower"},      {"PostB", "Stockade"}, {"PostB", "StockadeTowerNorth"},
      {"PostB", "StockadeTowerSouth"}};
  for (const auto& [post, target] : views) {
    // From a standing eye to a point above the target's marker, so that the ground itself does not
    // block the line.
    EXPECT_FALSE(physics::Linecast(Marker(post) + kUp * 1.6f, Marker(target) + kUp * 1.3f, kSolid))
        << target;
  }
}

TEST_F(Places, AllOfTheJungleCanBeWalkedAndNoneOfItLeft) {
  Visit("Places/JungleDay");
  // Fences are part of the mesh's input, so a path cannot count as complete by crossing one.
  scene::Create("Navigation").Add<NavMesh>(kSolidOrFence);
  const Vec3 village = Marker("Village");
  for (const char* goal :
       {"PostA", "PostB", "Cage0", "Cage1", "TentCamp", "Shrine", "Road0", "Road23"}) {
    EXPECT_TRUE(navigation::FindPath(village, Marker(goal)).complete()) << goal;
  }
  for (int yaw = 0; yaw < 360; ++yaw) {
    const Vec3 outward = Euler(0.0f, yaw, 0.0f) * kForward;
    // Only the barrier layer is asked, so world geometry in between cannot pass for the fence.
    const auto fence =
        physics::Raycast(village + kUp * 5.5f, outward, 150.0f, MaskOf(layers::kBarrier));
    EXPECT_TRUE(fence) << yaw;
  }
}

// Levels are written in round numbers, which fall exactly on the ground's edges and corners.
TEST_F(Places, GroundIsFoundUnderEveryWholeMetre) {
  Visit("Places/JungleDay");
  int misses = 0;
  for (int x = -20; x <= 50; ++x) {
    // From height 50 the ray reaches down to -10. The misses of all 8591 rays are summed into one
    // result.
    for (int z = -60; z <= 60; ++z)
      misses += !physics::Raycast(Vec3(x, 50, z), kDown, 60.0f, kSolid);
  }
  EXPECT_EQ(misses, 0);
}

TEST_F(Places, LampsBurnOnlyAtNight) {
  Visit("Places/JungleDay");
  // Copied, because the second Visit brings its own fog.
  const Color dayFog = environment().fogColor;
  EXPECT_EQ(Light::All().size(), 1u);
  Visit("Places/JungleNight");
  EXPECT_GT(Light::All().size(), 10u);
  EXPECT_LT(environment().fogColor.g, dayFog.g);
}

TEST_F(Places, TheMineIsRockAllRoundAndOverheadButOpenToTheSkyInTheCutting) {
  Visit("Places/Tunnel");
  for (const Vec3& inside : {Vec3{0, 2, -25}, Vec3{0, 2, 4}, Vec3{31, 2, 28}, Vec3{-43.5f, 3, 22},
                             Vec3{2, 2.5f, 29}, Vec3{-20, 2.5f, 44}}) {
    for (int yaw = 0; yaw < 360; yaw += 5) {
      const Vec3 outward = Euler(0.0f, yaw, 0.0f) * kForward;
      EXPECT_TRUE(physics::Raycast(inside, outward, 80.0f, kSolid)) << inside.x << ", " << inside.z;
    }
    const auto roof = physics::Raycast(inside, kUp, 20.0f, kSolid);
    // Stops here without a roof, as the next line reads its distance.
    ASSERT_TRUE(roof) << inside.x << ", " << inside.z;
    EXPECT_LT(roof->distance, 7.0f) << inside.x << ", " << inside.z;
  }
  // A spot in the cutting, where nothing solid may hang overhead.
  EXPECT_FALSE(physics::Raycast({0, 2, -52}, kUp, 60.0f, kSolid));
  EXPECT_GT(Light::All().size(), 30u);
}

}  // namespace
}  // namespace game

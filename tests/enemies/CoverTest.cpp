/*
 * Puts soldiers into an arena and watches their state, their position and the harm the player
 * takes. Sandbags and way points are built in the callback of OpenArena, ahead of the spawned
 * soldiers who use them. Where a soldier must first walk or take aim, the tests wait for a state
 * or for harm instead of a fixed time.
 */
#include "enemies/EnemyTest.h"
#include "enemies/cover/CoverPointsManager.h"
#include "enemies/soldiers/EnemyAIMultiplayer.h"
#include "enemies/weapons/BazookaFire.h"

namespace game {
namespace {

using State = EnemyAINew::EnemyState;

class CoverTest : public EnemyTest {
 protected:
  static CoverParent& AddSandbags(Object& level, Vec3 position, float yaw = 0.0f) {
    // Raised by half its height of 1.1, the block rests on the floor and its top is at 1.1.
    AddBlock(position + kUp * 0.55f, {2.4f, 1.1f, 0.7f}, layers::kWorld, Euler(0.0f, yaw, 0.0f));
    return BuildCoverPoint(level, position, yaw).Require<CoverParent>();
  }

  bool Reaches(const CoverSoldier& soldier, State state) {
    return StepUntil([&] { return soldier.enemyState == state; });
  }
};

TEST_F(CoverTest, HidesPopsUpToFireAndFreesTheSpotWhenHeDies) {
  Handle<CoverParent> spot;
  OpenArena([&](Object& level) { spot = AddSandbags(level, {1, 0, 13}); });
  const auto& soldier = Spawn<EnemyAINew>(kCoverSoldier, {4, 0, 22});
  ASSERT_TRUE(Reaches(soldier, State::Cover));
  EXPECT_TRUE(spot->occupied);
  // The bags are 0.7 deep around z 13, so their far face is at 13.35 and he must be behind it.
  EXPECT_GT(soldier.object().position().z, 13.5f);
  StepFor(1.0f);
  EXPECT_EQ(Harm(), 0.0f);
  EXPECT_LT(soldier.object().Part("Head").position().y, 1.35f);

  ASSERT_TRUE(Reaches(soldier, State::CoverShoot));
  // Back in Cover, he has finished a turn of firing, so the harm is read only after it.
  ASSERT_TRUE(Reaches(soldier, State::Cover));
  EXPECT_GT(Harm(), 0.0f);
  Shoot(soldier, 500.0f);
  // No step lies between the shot and this check: the spot must be freed by the death itself.
  EXPECT_FALSE(spot->occupied);
}

TEST_F(CoverTest, AtASpotThatDoesNotHideHimHeFightsInTheOpen) {
  // Turned by 90 degrees, the bags have their long side along z and are only 0.7 wide across it.
  OpenArena([&](Object& level) { AddSandbags(level, {0, 0, 12}, 90.0f); });
  const auto& soldier = Spawn<EnemyAINew>(kCoverSoldier, {3, 0, 20});
  ASSERT_TRUE(Reaches(soldier, State::CoverMove));
  EXPECT_TRUE(Reaches(soldier, State::Shoot));
  EXPECT_TRUE(StepUntil([&] { return Harm() > 0.0f; }));
}

TEST_F(CoverTest, TheNearestFreeSpotOnHisSideIsChosen) {
  std::vector<Handle<CoverParent>> spots;
  OpenArena([&](Object& level) {
    for (const Vec3& at : {Vec3(-5, 0, 12), Vec3(3, 0, 13), Vec3(0, 0, 18), Vec3(8, 0, 3)}) {
      spots.emplace_back(AddSandbags(level, at));
    }
    // Listed by the scene and tagged as well.
    scene::FindFirst<CoverPointsManager>()->coverPoints.push_back(spots[0]);
  });
  // The first spot was added a second time by hand, so four entries mean that duplicates are
  // dropped.
  EXPECT_EQ(CoverPointsManager::instance->coverPoints.size(), spots.size());
  const auto choice = [] {
    return CoverPointsManager::instance->CoverValidAndAvailable({0, 1, 15}, kUp, 15.0f);
  };
  // Seen from z 15, the spot at z 18 is nearest, 3 away, but lies behind him; this one is 3.6
  // away, and spots[0] 5.8.
  EXPECT_EQ(choice(), spots[1].get());
  spots[1]->occupied = true;
  EXPECT_EQ(choice(), spots[0].get());
  spots[0]->object().Destroy();
  Step();
  // The spot at {8, 0, 3} is still free and 14.4 away, yet it must not be offered.
  EXPECT_EQ(choice(), nullptr);
}

TEST_F(CoverTest, APatrollerUsesHisAgentOnceHeSeesThePlayer) {
  std::vector<Handle<AutoWayPoint>> route;
  OpenArena([&](Object&) { route = BuildRoute(1, {{0, 0, 36}, {0, 0, 24}}); });
  auto& soldier = Spawn<EnemyAINew>(kCoverSoldier, {0, 0, 36});
  soldier.doPatrol = true;
  soldier.firstWayPoint = route[0];
  StepFor(1.0f);
  EXPECT_EQ(soldier.enemyState, State::Patrol);
  ASSERT_TRUE(Reaches(soldier, State::Shoot));
  EXPECT_LT(Length(soldier.object().position()), soldier.shootRange);
}

TEST_F(CoverTest, ARocketTakesHalfThePlayersHealthAndSparesItsShooter) {
  OpenArena();
  auto& soldier = Spawn<EnemyAINew>(kBazooka, {10, 0, 45});
  soldier.object().Require<BazookaFire>().accuracy = 100.0f;
  soldier.attackRange = 999.0f;
  soldier.shootRange = 30.0f;
  soldier.SetTarget(tags::kPlayer, true);
  Step();
  // He stands about 46 from the origin, beyond shootRange but within attackRange, hence Attack and
  // not Shoot.
  EXPECT_EQ(soldier.enemyState, State::Attack);
  ASSERT_TRUE(StepUntil([&] { return Harm() > 0.0f; }));
  EXPECT_FLOAT_EQ(Harm(), 0.5f * kHealth);
  EXPECT_EQ(soldier.object().Require<CharacterDamage>().hitPoints, 100.0f);
}

TEST_F(CoverTest, APlacedSentryFightsToo) {
  OpenArena([](Object&) { Instantiate(SentryPrefab(), {0, 0, 20}); });
  EXPECT_TRUE(StepUntil([&] { return Harm() > 0.0f; }));
}

}  // namespace
}  // namespace game

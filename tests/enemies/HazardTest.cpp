/*
 * Sets off barrels, mines, gas cylinders, zones and lifts, and checks who is hurt, by how much and
 * what is left. A test builds its hazards inside `OpenArena`, triggers them by damage or by
 * walking the player into them, then steps the game and reads harm, deaths and handles. A handle
 * turns false once its object is destroyed, which is how the removal of a hazard is seen.
 */
#include "content/prefabs/props/Hazards.h"
#include "content/prefabs/props/MovingProps.h"
#include "enemies/EnemyTest.h"
#include "enemies/cover/CoverPointsManager.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "enemies/hazards/BlastProp.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/hazards/LandMineManager.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/props/Ambush.h"
#include "enemies/props/AppleFall.h"
#include "enemies/props/Zones.h"
#include "engine/physics/RigidBody.h"

namespace game {
namespace {

class HazardTest : public EnemyTest {
 protected:
  // Moves in strides of 0.1 with a step after each, so the hazards on the way get their turn; 4
  // metres take about forty steps.
  void WalkForward(float metres) {
    for (float walked = 0.0f; walked < metres; walked += 0.1f) {
      player->object().Require<RigidBody>().Walk(kForward * 0.1f);
      Step();
    }
  }
};

TEST_F(HazardTest, ABarrelBurnsDownKillsThoseAroundAndSetsOffItsNeighbour) {
  Handle<BreakableObject> barrel;
  Handle<Object> neighbour;
  Handle<Object> distant;
  OpenArena([&](Object& level) {
    barrel = BuildBarrel(level, {0, 0, 60}).GetInChildren<BreakableObject>();
    neighbour = BuildBarrel(level, {4, 0, 60}, true);
    distant = BuildBarrel(level, {30, 0, 60}, true);
  });
  // All three stand 3 m from the first barrel, on different sides, while the player is 60 m off
  // and has to stay unharmed.
  Spawn(kRifleman, {0, 0, 63});
  Spawn<EmplacedEnemy>(kGunner, {-3, 0, 60});
  Spawn<EmplacedEnemy>(kSniper, {0, 0, 57});
  barrel->ApplyDamage(50.0f);
  StepFor(2.4f);
  // The damage only sets the barrel burning: it is whole after 2.4 s and gone by 6.4 s.
  EXPECT_FALSE(barrel->broken);
  StepFor(4.0f);
  EXPECT_FALSE(barrel);
  EXPECT_EQ(Deaths(), 3);
  // The neighbour may have been removed altogether or have lost only its breakable part; either
  // will do.
  EXPECT_FALSE(neighbour && neighbour->GetInChildren<BreakableObject>());
  EXPECT_FALSE(distant->GetInChildren<BreakableObject>()->broken);
  // Cover goes with its barrel: one point is left, and only the distant barrel still stands.
  EXPECT_EQ(CoverPointsManager::instance->coverPoints.size(), 1u);
  EXPECT_EQ(Harm(), 0.0f);
}

TEST_F(HazardTest, ABarrelHurtsThePlayerOnceByHisDistance) {
  Handle<BreakableObject> barrel;
  OpenArena([&](Object& level) {
    barrel = BuildBarrel(level, {0, 0, 5}).GetInChildren<BreakableObject>();
  });
  barrel->ApplyDamage(150.0f);
  StepFor(4.0f);
  // 5000 * 2 / 5.08 is about 1969. A blast dealt twice would take about 3937, far outside the
  // tolerance.
  EXPECT_NEAR(Harm(), kHealth * 2.0f / 5.08f, 10.0f);

  // One without a group of its own has no cover to take away.
  OpenArena([&](Object& level) {
    barrel = BuildBarrel(level, {0, 0, 5}).GetInChildren<BreakableObject>();
    barrel->object().SetParent(nullptr);
  });
  barrel->ApplyDamage(150.0f);
  StepFor(4.0f);
  EXPECT_FALSE(barrel);
  EXPECT_NEAR(Harm(), kHealth * 2.0f / 5.08f, 10.0f);
}

TEST_F(HazardTest, ALandMineGoesOffUnderfootExceptInTheGetaway) {
  // Each mission is paired with the mines that should be left after the walk over the nearer one,
  // which lies 3 m ahead.
  const std::pair<AllMissions, int> cases[] = {{AllMissions::k_JungleNight_Getaway, 2},
                                               {AllMissions::k_PathwayToTunnel_Part1, 1}};
  for (const auto& [mission, left] : cases) {
    OpenArena([](Object&) { BuildMinefield({{0, 0, 3}, {20, 0, 3}}); }, mission);
    const std::vector<MineScript*> found = scene::FindAll<MineScript>();
    // Handles are kept because the mines are destroyed during the test, and the plain pointers in
    // `found` would then dangle.
    const std::vector<Handle<MineScript>> mines(found.begin(), found.end());
    WalkForward(4.0f);
    StepFor(0.5f);
    EXPECT_EQ(LandMineManager::instance->totalMines, left);
    // The player is hurt exactly when a mine went off, so harm and a count of 1 go together.
    EXPECT_EQ(Harm() > 0.0f, left == 1);
    // Shots at mines that are gone, or twice at one, count nothing more.
    for (int round = 0; round < 2; ++round) {
      for (const Handle<MineScript>& mine : mines) {
        if (mine) mine->ForceExplode();
      }
    }
    StepFor(0.5f);
    EXPECT_EQ(LandMineManager::instance->totalMines, 0);
  }
}

TEST_F(HazardTest, AProximityMineSensesThePlayerAndIsThenRemoved) {
  Handle<Object> mine;
  OpenArena([&](Object& level) { mine = BuildProximityMine(level, {1, 0, 6}); });
  StepFor(1.0f);
  // After 3 m the player is about 3.2 m from the mine, too far to set it off; after 4.5 m he is
  // 1.8 m away.
  WalkForward(3.0f);
  EXPECT_EQ(Harm(), 0.0f);
  WalkForward(1.5f);
  StepFor(0.5f);
  EXPECT_EQ(Harm(), 200.0f);
  EXPECT_TRUE(StepUntil([&] { return !mine; }));
}

TEST_F(HazardTest, AGasCylindersBlastFadesWithDistanceAndStopsAtWalls) {
  // Heard or not, the blast is dealt before the cylinder goes.
  for (const int soundFx : {keys::kOff, keys::kOn}) {
    Handle<Object> cylinder;
    OpenArena([&](Object& level) {
      cylinder = BuildGasCylinder(level, {0, 0, 60});
      // The wall stands at x = -2, between the cylinder at 0 and the sheltered man at -4; nothing
      // stands between the cylinder and the other man.
      AddWall({-2, 0, 60}, {0.5f, 3, 4});
    });
    prefs::SetInt(keys::kSoundFx, soundFx);
    const auto& exposed = Spawn(kRifleman, {5, 0, 60}).object().Require<CharacterDamage>();
    const auto& sheltered = Spawn(kRifleman, {-4, 0, 60}).object().Require<CharacterDamage>();
    // Both men have to start before the blast, as a spawned enemy has not yet done so.
    Step();
    DamageExplosive(*cylinder, 100.0f);
    StepFor(0.3f);
    // The blast takes 200 * 2 / 7, about 57, from the man 5 m away and leaves him about 43.
    EXPECT_NEAR(exposed.hitPoints, 100.0f - 200.0f * 2.0f / 7.0f, 5.0f) << soundFx;
    EXPECT_EQ(sheltered.hitPoints, 100.0f);
    // With sound on, the cylinder is still there after 0.3 s to play its blast; with sound off it
    // is silent or already gone.
    EXPECT_EQ(cylinder && cylinder->Require<AudioSource>().IsPlaying(), soundFx == keys::kOn);
    EXPECT_TRUE(StepUntil([&] { return !cylinder; }));
  }
}

TEST_F(HazardTest, ADemolitionTargetCollapsesInFlames) {
  Handle<DestructableObject> target;
  OpenArena([&](Object& level) {
    target = BuildDemolitionTarget(level, {0, 0, 9}, 0.0f, "Props/Generator", kOne);
  });
  target->Destruct();
  StepFor(1.0f);
  EXPECT_TRUE(target->explosionEffect->active());
  EXPECT_LT(target->object().Part("Shell").position().y, -0.2f);
}

TEST_F(HazardTest, ZonesHurtAtTheirIntervalSpringAmbushesAndSwallowWhatFallsIn) {
  Handle<Object> ambusher;
  Handle<Object> fruit;
  OpenArena([&](Object& level) {
    // The damage zone and the trigger share one box from z = 2.5 to 5.5, so a walk of 4 m ends
    // inside both.
    BuildZone(level, {0, 1, 4}, {3, 2, 3}).Add<DamageZone>();
    ambusher = level.AddChild("Ambusher");
    BuildZone(level, {0, 1, 4}, {3, 2, 3}).Add<MonsterTrigger>().npcsToTrigger = {ambusher};
    BuildZone(level, {9, 1, 0}, {3, 2, 3}).Add<InstantDeathCollider>();
    // The fruit hangs straight above the deadly box, whose top is at 2, so once knocked loose it
    // has to fall in.
    fruit = BuildHangingFruit(level, {9, 5, 0});
  });
  StepFor(2.0f);
  // The ambusher is hidden from the start and stays so until the player walks in.
  EXPECT_FALSE(ambusher->active());
  fruit->Require<AppleFall>().ApplyDamage(1.0f);
  WalkForward(4.0f);
  StepFor(2.0f);
  // He is inside for more than two seconds, yet loses just 2 points: the zone hurts at intervals,
  // not at every step.
  EXPECT_EQ(Harm(), 2.0f);
  EXPECT_TRUE(ambusher->active());
  EXPECT_FALSE(fruit);
}

TEST_F(HazardTest, ALiftShuttlesAndCrushesThePlayerUnderIt) {
  Handle<Object> lift;
  Handle<Object> platform;
  OpenArena([&](Object& level) {
    // The lift hangs right above the player, and 3.7 m of travel brings it from 4 down to 0.3.
    lift = BuildLift(level, {0, 4, 0}, 3.7f);
    platform = BuildSlidingPlatform(level, {20, 1, 0}, 3.0f);
  });
  EXPECT_TRUE(StepUntil([&] { return player->dead(); }, 3.0f));
  player->SetEnabled(false);
  // The shuttling is watched at ordinary speed, whatever the death did to the time scale.
  time::SetScale(1.0f);
  // The far end of the slide is 3 m away along both x and z; the last check sees the platform come
  // back.
  EXPECT_TRUE(StepUntil([&] { return Distance(platform->position(), {17, 1, 3}) < 0.1f; }));
  EXPECT_TRUE(StepUntil([&] { return lift->position().y > 3.9f; }));
  EXPECT_TRUE(StepUntil([&] { return platform->position().z < 0.1f; }));
}

}  // namespace
}  // namespace game

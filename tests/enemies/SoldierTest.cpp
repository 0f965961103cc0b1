/*
 * Follows single soldiers through seeing, hearing, moving, shooting, throwing grenades and blowing
 * themselves up. Most tests place a soldier at a chosen distance from the player, adjust his
 * fields before his first step, and then wait for a state or for harm. Where only the gun matters,
 * the sight range is cut to 1 so that the soldier does not open fire by himself.
 */
#include "enemies/EnemyTest.h"
#include "enemies/routes/AutoWayPoint.h"
#include "player/explosions/GrenadeScript.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {
namespace {

using State = EnemyAI::EnemyState;
using SoldierTest = EnemyTest;

TEST_F(SoldierTest, SeesOnlyWithinRangeAndConeAndNotThroughWalls) {
  OpenArena([](Object&) { AddWall({10, 0, 0}, {1, 3, 6}); });
  const EnemyAI& far = Spawn(kRifleman, {0, 0, -35});
  const EnemyAI& walled = Spawn(kRifleman, {20, 0, 0});
  EnemyAI& turned = Spawn(kRifleman, {-20, 0, 0});
  // A view of 90 degrees reaches 45 to each side, so a turn of 60 puts the player outside it
  // although he is only 20 m away.
  turned.viewAngle = 90.0f;
  turned.object().Turn({0, 60, 0});
  const EnemyAI& watching = Spawn(kRifleman, {0, 0, 25});
  StepFor(1.0f);
  EXPECT_EQ(far.enemyState, State::Idle);
  EXPECT_EQ(walled.enemyState, State::Idle);
  EXPECT_EQ(turned.enemyState, State::Idle);
  EXPECT_EQ(watching.enemyState, State::Attack);
}

TEST_F(SoldierTest, ALoudShotWidensHisSightOnceAndTheAlarmWearsOff) {
  // The wall keeps the player out of sight, so a change of range comes from the shot and not from
  // seeing him.
  OpenArena([](Object&) { AddWall({0, 0, 10}, {6, 3, 1}); });
  EnemyAI& soldier = Spawn(kRifleman, {0, 0, 20});
  StepFor(3.0f);
  // Marks the player's weapon as firing and asks the soldier to look at once, without a step, so
  // that nothing else can change the range in between.
  const auto rangeAfterShot = [&](AllGuns weapon) {
    GameState::GetInstance().currentWeapon = weapon;
    player->PlayerWeaponsComponent->CurrentWeaponBehaviorComponent->shooting = true;
    soldier.CanSeeTarget();
    return soldier.attackRange;
  };
  // The quiet pistol leaves the range at 30 and the loud gun raises it to 180; hearing the loud
  // gun again adds nothing.
  EXPECT_EQ(rangeAfterShot(AllGuns::M1911S), 30.0f);
  EXPECT_EQ(rangeAfterShot(AllGuns::Mp5), 180.0f);
  EXPECT_EQ(rangeAfterShot(AllGuns::Mp5), 180.0f);
  soldier.attackRange = 999.0f;
  StepFor(5.0f);
  // The range of 999 has come down to about 290 in five seconds, still well above the 30 he began
  // with.
  EXPECT_NEAR(soldier.attackRange, 290.0f, 0.2f);
}

TEST_F(SoldierTest, OrderedBeforeHisStartHeRunsRoundAWallAndFiresFacingThePlayer) {
  OpenArena([](Object&) { AddWall({0, 0, 12}, {16, 3, 1}); });
  EnemyAI& soldier = Spawn(kRifleman, {0, 0, 40});
  // No step has run since he was spawned, so the order comes before his start and has to outlast
  // it.
  soldier.SetTarget(tags::kPlayer, true);
  ASSERT_TRUE(StepUntil([&] { return Harm() > 0.0f; }, 15.0f));
  // The player is at the origin, so this position also gives the distance to him, and its negative
  // the direction.
  const Vec3 stand = soldier.object().position();
  EXPECT_LT(Length(stand), soldier.shootRange);
  EXPECT_NEAR(stand.y, 0.0f, 0.02f);
  EXPECT_LT(Angle(soldier.object().forward(), Flat(-stand)), 4.0f);
  StepFor(3.0f);
  EXPECT_LT(Distance(soldier.object().position(), stand), 0.1f);
  EXPECT_GT(soldier.object().Require<NPCAttack>().bulletCounter, 10);
}

TEST_F(SoldierTest, ABurstIsFiveShotsLongerThanItsSettingAndDamageNeverHeals) {
  OpenArena();
  EnemyAI& soldier = Spawn(kRifleman, {0, 0, 10});
  soldier.attackRange = 1.0f;
  auto& gun = soldier.object().Require<NPCAttack>();
  gun.accuracy = 1000.0f;
  // Without the part that depends on distance each hit takes exactly 1, so the harm is the number
  // of shots that struck.
  gun.damageX = 0.0f;
  Step(2);
  gun.Fire();
  StepFor(3.0f);
  EXPECT_NEAR(Harm(), gun.burstShots + 5.0f, 0.01f);

  gun.damageX = 100.0f;
  // A straight line through 2 at 0 m and 1 at 15 m would be at about -0.67 at 40 m and give health
  // back, so the damage stops at 0. A range of 0 leaves the plain damage of 1.
  EXPECT_FLOAT_EQ(gun.DamageAt(0.0f, 15.0f), 2.0f);
  EXPECT_FLOAT_EQ(gun.DamageAt(15.0f, 15.0f), 1.0f);
  EXPECT_EQ(gun.DamageAt(40.0f, 15.0f), 0.0f);
  EXPECT_EQ(gun.DamageAt(5.0f, 0.0f), 1.0f);
}

TEST_F(SoldierTest, TheMagazineIsFilledAtTheStartAndShotsLeaveItFullButAnEmptyOneNeverFires) {
  OpenArena();
  EnemyAI& soldier = Spawn(kRifleman, {0, 0, 10});
  EnemyAI& unloaded = Spawn(kRifleman, {0, 0, -10});
  auto& gun = soldier.object().Require<NPCAttack>();
  auto& empty = unloaded.object().Require<NPCAttack>();
  soldier.attackRange = unloaded.attackRange = 1.0f;
  gun.accuracy = empty.accuracy = 1000.0f;
  EXPECT_EQ(gun.bulletsPerClip, 50);
  // Has to be set before the first step, because the magazine is filled from this number at the
  // start.
  empty.bulletsPerClip = 0;
  Step(2);
  EXPECT_EQ(gun.GetBulletsLeft(), 50);
  EXPECT_EQ(empty.GetBulletsLeft(), 0);

  gun.Fire();
  StepFor(3.0f);
  EXPECT_GT(Harm(), 0.0f);
  // A whole burst has been fired and the count is still 50, so it can't be used to tell how much
  // was shot.
  EXPECT_EQ(gun.GetBulletsLeft(), 50);
  const float harm = Harm();
  empty.Fire();
  StepFor(3.0f);
  EXPECT_EQ(Harm(), harm);
}

TEST_F(SoldierTest, PatrolsBackAndForthAndStandsWatchWhenTheRouteIsGone) {
  std::vector<Handle<AutoWayPoint>> route;
  // The route is more than 60 m from the player, out of sight, so nothing interrupts the patrol.
  OpenArena([&](Object&) { route = BuildRoute(1, {{50, 0, 40}, {50, 0, 48}, {58, 0, 48}}); });
  EnemyAI& soldier = Spawn(kRifleman, {46, 0, 40});
  soldier.doPatrol = true;
  soldier.firstWayPoint = route[0];
  Step();
  // He turns round at each end: after 3 comes 2 again, where a closed loop would go on to 1.
  for (const int number : {2, 3, 2, 1, 2}) {
    const Handle<AutoWayPoint> from = soldier.curWayPoint;
    ASSERT_TRUE(StepUntil([&] { return soldier.curWayPoint != from; }, 15.0f));
    EXPECT_EQ(soldier.curWayPoint->waypointNumber, number);
  }
  soldier.DestroyWaypoint();
  StepFor(1.5f);
  EXPECT_EQ(soldier.enemyState, State::Idle);
}

TEST_F(SoldierTest, AHitOrADeathMakesComradesLookUnlessTheWeaponIsSilent) {
  OpenArena();
  const EnemyAI& victim = Spawn(kRifleman, {0, 0, 70});
  const EnemyAI& comrade = Spawn(kRifleman, {4, 0, 70});
  Step(2);
  // The silent pistol hides a wound from the comrade 4 m away, but not a death: the second shot
  // makes him look around.
  GameState::GetInstance().currentWeapon = AllGuns::M1911S;
  Shoot(victim, 10.0f);
  StepFor(0.4f);
  EXPECT_EQ(victim.enemyState, State::Attack);
  EXPECT_EQ(comrade.enemyState, State::Idle);
  Shoot(victim, 500.0f);
  StepFor(0.6f);
  EXPECT_EQ(comrade.enemyState, State::LookAround);
}

TEST_F(SoldierTest, AStaticSoldierHoldsHisTowerAndRestsWhenThePlayerIsDead) {
  OpenArena([](Object&) { AddWall({0, 0, 10}, {0.8f, 5, 0.8f}); });
  EnemyAI& soldier = Spawn(kRifleman, {0, 5, 10});
  soldier.isStaticEnemy = true;
  ASSERT_TRUE(StepUntil([&] { return Harm() > 0.0f; }));
  // The tower is only 0.8 m wide, so he has to fire from where he stands, without a step to either
  // side.
  EXPECT_LT(Distance(soldier.object().position(), {0, 5, 10}), 0.02f);
  EXPECT_TRUE(soldier.objectWithAnims->IsIn("aimDown") ||
              soldier.objectWithAnims->IsIn("fireDown"));
  // The player is switched off as well as emptied of health, so his own updates play no part in
  // what follows.
  player->SetEnabled(false);
  player->hitPoints = 0.0f;
  StepFor(3.0f);
  EXPECT_EQ(soldier.enemyState, State::Idle);
  EXPECT_FALSE(soldier.inShoot);
}

TEST_F(SoldierTest, GrenadesLandNearThePlayerFromAnyThrowingDistance) {
  for (const float distance : {16.0f, 22.0f, 28.0f}) {
    OpenArena();
    EnemyAI& soldier = Spawn(kRifleman, {0, 0, distance});
    soldier.shootRange = 30.0f;
    soldier.isStaticEnemy = true;
    soldier.grenadeConfig.SetGrenadeConfig(true, 0.3f, 30.0f, 15.0f, 6.0f, 1.0f);
    Handle<GrenadeScript> grenade;
    // The search stores what it finds, so the wait ends with `grenade` already set.
    ASSERT_TRUE(StepUntil([&] { return bool(grenade = scene::FindFirst<GrenadeScript>()); }));
    ASSERT_TRUE(StepUntil([&] { return grenade->broken; }));
    // With the player at the origin, this length is how far the grenade missed him.
    EXPECT_LT(Length(grenade->object().position()), 6.0f) << distance;
  }
}

TEST_F(SoldierTest, ABomberRunsInAndHisOwnBlastEarnsThePlayerNothing) {
  OpenArena();
  const Handle<EnemyAI> bomber = Spawn(kBomber, {0, 0, 25});
  bomber->isSuicideBomber = true;
  bomber->dontComeCloserRange = 10.0f;
  bomber->shootRange = 3.0f;
  ASSERT_TRUE(StepUntil([&] { return bomber->enemyState == State::SuicideAttack; }));
  // The player wounds him first, yet the death by his own blast must still not be credited to the
  // player.
  Shoot(*bomber, 1.0f);
  ASSERT_TRUE(StepUntil([&] { return Harm() > 0.0f; }));
  // The blast takes a third of the player's health, about 1667, give or take 250.
  EXPECT_NEAR(Harm(), kHealth / 3.0f, 0.05f * kHealth);
  StepFor(4.0f);
  EXPECT_FALSE(bomber);
  EXPECT_EQ(Deaths(), 1);
  // The death is counted among the dead but not in the player's score.
  EXPECT_EQ(Score().killsCurrentLevel, 0);
}

TEST_F(SoldierTest, SoldiersSentAtAnotherTargetComeNearEnoughToHitIt) {
  Handle<Object> decoy;
  OpenArena([&](Object&) {
    decoy = AddBlock({40, 1, 0}, {2, 1, 4}, layers::kTarget).SetTag(tags::kTarget);
  });
  // He starts 12.02 m from the middle of the block but only 10.02 m from its near face.
  EnemyAI& soldier = Spawn(kRifleman, {40, 0, 12.02f});
  soldier.SetTarget(tags::kTarget, true);
  EXPECT_TRUE(StepUntil([&] { return soldier.inShoot; }));
}

}  // namespace
}  // namespace game

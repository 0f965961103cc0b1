/*
 * Kills each kind of enemy and checks the tally, the bodies and what is left behind, then does the
 * same for emplaced enemies and the boss. Damage is dealt directly, and the steps after it give
 * bodies time to fall, settle and be removed. Handles are kept where an enemy may vanish during
 * those steps, since they can be tested afterwards.
 */
#include "enemies/EnemyTest.h"
#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamageHead.h"
#include "enemies/damage/RemoveBody.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "engine/physics/RigidBody.h"
#include "missions/GameController.h"

namespace game {
namespace {

using DeathTest = EnemyTest;

TEST_F(DeathTest, EveryKindIsScoredOnceFallsInOnePieceAndIsClearedAway) {
  OpenArena();
  std::vector<Handle<Object>> bodies;
  for (const Prefab& prefab : EnemyTemplates()) {
    // The count of bodies so far sets the place: eleven kinds stand 6 apart, from x -30 to 30.
    Object& root = Instantiate(prefab, {6.0f * bodies.size() - 30.0f, 0, 60});
    bodies.emplace_back(root.Part("Person"));
  }
  StepFor(0.5f);
  for (const Handle<Object>& body : bodies) {
    const Vec3 head = body->Part("Head").position();
    // The mask leaves out the soldier layer, so the ray passes through colliders there and can
    // strike the head's own.
    const auto hit = physics::Raycast(head + kUp * 2.0f, kDown, 3.0f, ~MaskOf(layers::kSoldier));
    ASSERT_TRUE(hit);
    hit->object().Require<CharacterDamageHead>().ApplyDamage(50.0f, kZero, kZero);
    // The second blow, and KillAllSoldiers later, must not add to the score: the totals stay at
    // one for each body.
    hit->object().Require<CharacterDamageHead>().ApplyDamage(50.0f, kZero, kZero);
  }
  StepFor(0.2f);
  GameController::KillAllSoldiers();
  StepFor(7.0f);
  EXPECT_EQ(Deaths(), 11);
  EXPECT_EQ(GameController::waveIndexCounter, 11);
  EXPECT_EQ(Score().killsCurrentLevel, 11);
  EXPECT_EQ(Score().headKillsCurrentLevel, 11);

  std::vector<std::pair<const Object*, Vec3>> lying;
  for (const Handle<Object>& body : bodies) {
    const Vec3 hips = body->Part("Bip01_Pelvis").position();
    for (const RigidBody* bone : body->GetAllInChildren<RigidBody>()) {
      // Between -0.05 and 0.55 high, every bone is down on the floor; the next check keeps it
      // within 1 of the hips, so no limb has flown off.
      EXPECT_NEAR(bone->object().position().y, 0.25f, 0.3f) << bone->object().name();
      EXPECT_LT(Distance(bone->object().position(), hips), 1.0f);
      lying.emplace_back(&bone->object(), bone->object().position());
    }
  }
  StepFor(1.0f);
  // These are raw pointers, so they must be used before the bodies are cleared away.
  for (const auto& [bone, place] : lying) EXPECT_LT(Distance(bone->position(), place), 0.05f);
  StepFor(8.0f);
  EXPECT_EQ(scene::FindWithTag(tags::kDeadBodies)->childCount(), 0);
}

TEST_F(DeathTest, AKnifeBlowBeforeHisFirstFrameStillKills) {
  OpenArena();
  const Handle<EnemyAINew> soldier = Spawn<EnemyAINew>(kCoverSoldier, {0, 0, 60});
  // Nothing is stepped between the spawn and the blow, so his damage code must work before his
  // first update.
  Shoot(*soldier, kKnifeDamage);
  EXPECT_TRUE(soldier->object().Require<CharacterDamage>().isKnifeKill);
  StepFor(0.4f);
  EXPECT_FALSE(soldier);
  EXPECT_EQ(Deaths(), 1);
  EXPECT_EQ(Score().headKillsCurrentLevel, 0);
}

TEST_F(DeathTest, AReplacementTakesHisPlaceForAWhile) {
  OpenArena();
  const Handle<EnemyAI> soldier = Spawn(kRifleman, {0, 0, 60});
  auto& damage = soldier->object().Require<CharacterDamage>();
  // The replacement is built with a RemoveBody of its own; with a stay of 2 seconds it is there
  // after 1 second and gone after 3.
  damage.deadReplacement = {"Remains", [](Object& root) { root.Add<RemoveBody>(); }};
  damage.removeBody = true;
  damage.bodyStayTime = 2.0f;
  Shoot(*soldier, 100.0f);
  StepFor(1.0f);
  EXPECT_FALSE(soldier);
  EXPECT_TRUE(scene::Find("Remains"));
  EXPECT_EQ(Deaths(), 1);
  StepFor(2.0f);
  EXPECT_FALSE(scene::Find("Remains"));
}

using PostTest = EnemyTest;

TEST_F(PostTest, GunnerAndSniperTurnAndFireOnlyWhileTheySeeThePlayer) {
  for (const Kind kind : {kGunner, kSniper}) {
    OpenArena();
    auto& enemy = Spawn<EmplacedEnemy>(kind, {15, 0, 15});
    // Turned away first, he has to swing round to face the origin from {15, 0, 15}, which is the
    // direction {-1, 0, -1}.
    enemy.object().Turn({0, 100, 0});
    StepFor(5.0f);
    EXPECT_LT(Angle(enemy.object().forward(), {-1, 0, -1}), 2.0f);
    EXPECT_GT(Harm(), 3.0f * enemy.damage);

    AddWall({8, 0, 8}, {5, 4, 5});
    // He gets time to lose sight of the player before the harm is noted; from then on it must not
    // grow.
    StepFor(1.5f);
    const float harm = Harm();
    StepFor(3.0f);
    EXPECT_EQ(Harm(), harm);
    EXPECT_EQ(enemy.enemyState, EmplacedEnemy::EnemyState::Idle);
    EXPECT_FALSE(enemy.muzzle->active());
  }
}

TEST_F(PostTest, AGunnerDiesOnceAndLeavesHisGun) {
  OpenArena();
  auto& gunner = Spawn<EnemyGunnerAI>(kGunner, {0, 0, 50});
  const Handle<Object> gun = gunner.gunBody;
  Step();
  gunner.ApplyDamage(500.0f, kZero, kZero, false);
  // Both further calls come before the next step, while the reference is still good, and must not
  // count as new deaths.
  gunner.Die();
  gunner.Die();
  StepFor(12.0f);
  EXPECT_EQ(Deaths(), 1);
  EXPECT_TRUE(gun);
}

class BossTest : public EnemyTest {
 protected:
  void OpenChase(AllMissions mission = AllMissions::k_CompoundNight_Boss) {
    OpenArena(
        [&](Object&) {
          const auto route = BuildRoute(1, {{0, 0, 40}, {20, 0, 40}, {20, 0, 70}});
          // The last argument is his health: a shot of 300 kills him, while one of 10 only makes
          // him run.
          boss = BuildBoss({-5, 0, 40}, *route[0], 300.0f);
        },
        mission);
  }
  float Speed() const { return Length(boss->object().Require<NavAgent>().velocity()); }

  Handle<BossAI> boss;
};

TEST_F(BossTest, HeWalksUntilHitFleesForAWhileAndStopsAtTheEnd) {
  OpenChase();
  StepFor(2.0f);
  EXPECT_NEAR(Speed(), boss->walkSpeed, 0.1f);
  Shoot(*boss, 10.0f);
  StepFor(2.0f);
  EXPECT_NEAR(Speed(), boss->runSpeed, 0.1f);
  // It is now 6.5 seconds since the hit; he was still running at 2 seconds, so the flight ends in
  // between.
  StepFor(4.5f);
  EXPECT_NEAR(Speed(), boss->walkSpeed, 0.1f);
  EXPECT_TRUE(StepUntil([&] { return boss->enemyState == BossAI::EnemyState::Idle; }, 40.0f));
  EXPECT_LT(Distance(boss->object().position(), {20, 0, 70}), 2.1f);
}

TEST_F(BossTest, HisDeathEarnsNoStatisticsAndOtherMissionsHideHim) {
  OpenChase();
  Shoot(*boss, 300.0f);
  StepFor(0.5f);
  EXPECT_EQ(Deaths(), 1);
  // His death counts towards the mission's Deaths but not towards the player's kills.
  EXPECT_EQ(Score().killsCurrentLevel, 0);
  // This builds the scene again and points the handle at a new boss, so the check below is not
  // about the dead one.
  OpenChase(AllMissions::k_CompoundNight_Documents);
  EXPECT_FALSE(boss->object().active());
}

}  // namespace
}  // namespace game

/*
 * Sets off explosives among players, soldiers, targets and scenery, and measures what each of them
 * loses. Most tests place a kinematic explosive directly, which makes the distances exact, while
 * the first throws a real grenade through the controls. A blast acts over several physics steps,
 * so the moment at which the damage is read decides the expected figure.
 */
#include "content/prefabs/player/Grenade.h"
#include "enemies/damage/CharacterDamage.h"
#include "engine/physics/RigidBody.h"
#include "missions/training/TargetAI.h"
#include "player/RigTest.h"
#include "player/explosions/GrenadeScript.h"
#include "player/explosions/Hit.h"

namespace game {

namespace {

class ExplosionsTest : public RigTest {
 protected:
  // Large enough for a soldier to outlive each blast here, so the damage can be read as a
  // difference.
  static constexpr float kHealth = 1e6f;

  /// An explosive that hangs where it is put, and goes off in the next physics step.
  static GrenadeScript& SetOff(Vec3 position) {
    Object& explosive = Instantiate(GrenadePrefab(), position);
    explosive.Require<RigidBody>().SetKinematic();
    auto& script = explosive.Require<GrenadeScript>();
    // The blast waits for the next physics step, so a caller can still set the kind of explosive
    // on the returned script.
    script.ExplodeBazooka();
    return script;
  }

  // The collider sits on a child in the enemy layer while the hit points belong to the parent, so
  // a blast has to find its way from one to the other.
  static CharacterDamage& AddSoldier(Vec3 position) {
    Object& soldier = scene::Create("Soldier", position);
    Object& chest = soldier.AddChild("Bip01_Spine2").SetLayer(layers::kEnemyBody);
    chest.Add<SphereCollider>(0.3f);
    chest.Add<RigidBody>().SetKinematic();
    auto& damage = soldier.Add<CharacterDamage>();
    damage.hitPoints = kHealth;
    return damage;
  }
};

TEST_F(ExplosionsTest, AThrownGrenadeLandsAtASafeDistanceAndGoesOffOnce) {
  prefs::SetInt(keys::kGrenades, 1);
  Begin();
  Hold("Grenade", 0.5f);
  Handle<GrenadeScript> grenade;
  ASSERT_TRUE(StepUntil([&] { return bool(grenade = scene::FindFirst<GrenadeScript>()); }, 2.0f));
  ASSERT_TRUE(StepUntil([&] { return grenade->broken; }, 4.0f));
  EXPECT_NEAR(grenade->object().position().z, 19.0f, 5.0f);
  EXPECT_EQ(rig->weapons.currentWeapon, NumberOf(state.primaryWeapon));

  // A bounce after the blast must not arm it again.
  grenade->object().Require<RigidBody>().SetVelocity(kUp * 3.0f);
  StepFor(3.2f);
  EXPECT_EQ(audio::TimesPlayed("Sounds/World/Explosion"), 1);
  EXPECT_FALSE(grenade || scene::Find("Explosion"));
  EXPECT_EQ(player().hitPoints, player().maximumHitPoints);

  Hold("Grenade");
  EXPECT_EQ(Toast(kGrenadeToastTag), "Empty");
  EXPECT_EQ(prefs::GetInt(keys::kGrenades), 0);
}

// A grenade at 4 units costs a quarter of full health and a rocket at 6 costs half, while at 9 the
// rocket does nothing. A full second passes before the check, so damage repeated in later steps
// would show.
TEST_F(ExplosionsTest, ThePlayerIsHurtOnceByDistanceOrByHalfForARocket) {
  for (const auto& [distance, rocket, share] :
       {std::tuple(4.0f, false, 0.25f), std::tuple(6.0f, true, 0.5f),
        std::tuple(9.0f, true, 0.0f)}) {
    Begin();
    SetOff(position() + kForward * distance).isBazooka = rocket;
    StepFor(1.0f);
    EXPECT_NEAR(player().hitPoints, player().maximumHitPoints * (1.0f - share), 0.1f);
  }
}

TEST_F(ExplosionsTest, SoldiersAreHurtInEveryStepByTheKindOfExplosive) {
  // Rockets, C4 and mines add their damage in each of the two steps. The enemy grenade's figure is
  // three quarters of the soldier's health in total, and a car does none.
  const std::pair<bool GrenadeScript::*, float> kinds[] = {
      {&GrenadeScript::isBazooka, 2 * 1000.0f},
      {&GrenadeScript::isC4, 2 * 4500.0f},
      {&GrenadeScript::isLandmine, 2 * 150.0f},
      {&GrenadeScript::isEnemyGrenade, 0.75f * kHealth},
      {&GrenadeScript::isCar, 0.0f},
  };
  for (const auto& [kind, afterTwoSteps] : kinds) {
    Handle<CharacterDamage> soldier;
    Begin([&] { soldier = AddSoldier({0.0f, 1.0f, 32.0f}); });
    GrenadeScript& explosive = SetOff({0.0f, 1.0f, 30.0f});
    explosive.*kind = true;
    ASSERT_TRUE(StepUntil([&] { return explosive.forceTimer < 2.97f; }));
    EXPECT_NEAR(kHealth - soldier->hitPoints, afterTwoSteps, 1.0f);
  }
}

// The soldier stands 2 units from the blast, as in the test before, but loses 1000 and not 2000,
// because the target on the other side ends the blast early.
TEST_F(ExplosionsTest, ATrainingTargetEndsTheBlastAfterItsFirstStep) {
  Handle<CharacterDamage> soldier;
  Begin([&] {
    Object& target = scene::Create("Target", {0.0f, 1.0f, 29.0f});
    target.Add<TargetAI>();
    Object& board = target.AddChild("Board").SetLayer(layers::kTarget);
    board.Add<BoxCollider>(kOne);
    board.Add<TargetDamage>();
    soldier = AddSoldier({0.0f, 1.0f, 32.0f});
  });
  Handle<GrenadeScript> explosive = SetOff({0.0f, 1.0f, 30.0f});
  StepFor(1.0f);
  EXPECT_EQ(kHealth - soldier->hitPoints, 1000.0f) << "struck in the first step only";
  StepFor(2.5f);
  EXPECT_FALSE(explosive || scene::Find("Explosion"));
}

// The two blocks lie at equal distances from the blast and both have a Hit, so the layer alone
// explains why one breaks and the other stays.
TEST_F(ExplosionsTest, BlastsBreakSceneryButNeverReachTheWorldLayer) {
  Handle<Object> loose;
  Handle<Object> fixed;
  Begin([&] {
    loose = AddBlock({1.0f, 1.0f, 30.0f}, kOne);
    loose->Add<Hit>().DestroyedObject = {"Debris", [](Object&) {}};
    fixed = AddBlock({-1.0f, 1.0f, 30.0f}, kOne, layers::kWorld);
    fixed->Add<Hit>();
  });
  SetOff({0.0f, 1.0f, 28.0f});
  StepFor(0.2f);
  EXPECT_FALSE(loose);
  EXPECT_TRUE(fixed && scene::Find("Debris"));
}

}  // namespace

}  // namespace game

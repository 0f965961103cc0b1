/*
 * Checks the rules that tie enemies to a mission: which deaths count, when the mission fails, and
 * when comrades or the alarm are roused. `OpenMission` builds the full level through `Play` and
 * hides its controller, and the tests then read the outcome from the objectives, the HUD state and
 * the controller's flags. These are reached through static instances, so they are looked up again
 * after each opening.
 */
#include "content/levels/Level.h"
#include "enemies/EnemyTest.h"
#include "enemies/boss/BossAI.h"
#include "enemies/emplaced/EmplacedEnemy.h"
#include "missions/GameController.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {
namespace {

/// The real HUD and objectives. The controller lies on a hidden object, so it spawns no waves.
class MissionRulesTest : public EnemyTest {
 protected:
  void OpenMission(AllMissions mission, const std::function<void()>& furnish = {}) {
    Play(mission, [&](Object& ground) {
      Level level(ground);
      player = level.rig.player;
      level.controller.object().SetActive(false);
      level.controller.missionBegun = true;
      // Set by hand, since the tests reach the hidden controller through `instance`.
      GameController::instance = level.controller;
      GameController::enemiesShouldDie = GameController::kEndless;
      if (furnish) furnish();
    });
  }

  static bool Failed() { return GUIManagerInGame::instance->stateGame == GUIManagerInGame::FAILED; }
};

TEST_F(MissionRulesTest, SpecialEnemiesCountOnceAndOnlyInTheirOwnMission) {
  struct Case {
    AllMissions mission;
    // A pointer to the counter lets one loop check all four counters in each mission.
    int ObjectivesManager::*died;
  };
  const Case cases[] = {{AllMissions::k_CompoundDay_Gunners, &ObjectivesManager::gunnersDied},
                        {AllMissions::k_CompoundDay_Bombers, &ObjectivesManager::suicideDied},
                        {AllMissions::k_SeaPortEnemySnipers, &ObjectivesManager::snipersDied},
                        {AllMissions::k_SeaPortEnemyBazookas, &ObjectivesManager::bazookasDied}};
  for (const Case& played : cases) {
    OpenMission(played.mission);
    ObjectivesManager& objectives = *ObjectivesManager::instance;
    // With one of each kind asked for, a single death is enough to complete the objective.
    objectives.gunners = objectives.suicdeBombers = objectives.snipers = objectives.bazookas = 1;
    // All four kinds die in every mission, so the counters of the other three show whether a death
    // was wrongly counted.
    Shoot(Spawn(kBomber, {0, 0, 60}), 500.0f);
    Shoot(Spawn<EnemyAINew>(kBazooka, {5, 0, 60}), 500.0f);
    Spawn<EmplacedEnemy>(kGunner, {10, 0, 60}).ApplyDamage(500.0f, kZero, kZero, false);
    Spawn<EmplacedEnemy>(kSniper, {15, 0, 60}).ApplyDamage(500.0f, kZero, kZero, false);
    StepFor(0.5f);
    EXPECT_TRUE(objectives.missionObjectives.at(0).isComplete);
    for (const Case& counted : cases) {
      // The addresses tell which case is being played; this works because both loops refer to the
      // same array instead of copying from it.
      EXPECT_EQ(objectives.*counted.died, &counted == &played ? 1 : 0);
    }
  }
}

TEST_F(MissionRulesTest, TheBossEscapesUnlessHeIsAlreadyDying) {
  for (const bool shot : {true, false}) {
    Handle<BossAI> boss;
    OpenMission(AllMissions::k_CompoundNight_Boss, [&] {
      boss = BuildBoss({0, 0, 10}, *BuildRoute(1, {{5, 0, 10}, {20, 0, 10}})[0], 100.0f);
    });
    // The boss is now less than 2.5 m from the end of his route at x = 20, so the last second
    // decides whether he gets there or dies first.
    ASSERT_TRUE(StepUntil([&] { return boss->object().position().x > 17.5f; }));
    if (shot) Shoot(*boss, 100.0f);
    StepFor(1.0f);
    EXPECT_EQ(Failed(), !shot);
  }
}

TEST_F(MissionRulesTest, AFirstShotRousesComradesAndFailureEndsTheFight) {
  OpenMission(AllMissions::k_JungleDay_Easy);
  EnemyAI& shooter = Spawn(kRifleman, {0, 0, 12});
  shooter.isStaticEnemy = true;
  EnemyAI& near = Spawn(kRifleman, {8, 0, 25});
  EnemyAI& far = Spawn(kRifleman, {-25, 0, 25});
  // With no field of view neither comrade can notice the player himself. The near one is about 15
  // m from the shooter and is roused by him; the far one, about 28 m off, is not.
  near.viewAngle = far.viewAngle = 0.0f;
  ASSERT_TRUE(StepUntil([&] { return shooter.inShoot; }));
  EXPECT_EQ(near.enemyState, EnemyAI::EnemyState::Attack);
  EXPECT_EQ(far.enemyState, EnemyAI::EnemyState::Idle);

  GUIManagerInGame::instance->FailMission();
  // Whatever was under way gets two seconds to end before the harm is noted; from then on it may
  // not grow at all.
  StepFor(2.0f);
  const float harm = Harm();
  StepFor(2.0f);
  EXPECT_EQ(Harm(), harm);
  EXPECT_EQ(shooter.enemyState, EnemyAI::EnemyState::Idle);
  EXPECT_EQ(near.enemyState, EnemyAI::EnemyState::Idle);
}

TEST_F(MissionRulesTest, InAStealthMissionOnlyALongFightRaisesTheAlarm) {
  OpenMission(AllMissions::k_JungleNightStealth_Legendary);
  Spawn(kRifleman, {0, 0, 12});
  ASSERT_TRUE(StepUntil([&] { return Harm() > 0.0f; }));
  // Counted from the first harm, the alarm has to come between 3.4 and 4.4 seconds.
  StepFor(3.4f);
  EXPECT_FALSE(GameController::instance->alarmRaised);
  StepFor(1.0f);
  EXPECT_TRUE(GameController::instance->alarmRaised);
}

}  // namespace
}  // namespace game

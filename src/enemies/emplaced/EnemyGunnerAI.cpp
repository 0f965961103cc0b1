/*
 * Fills in the hooks through which EmplacedEnemy drives a mounted gunner. StartShooting shows the
 * muzzle and starts Volley, which fires once, waits out fireRate and ends the shot; isShooting
 * marks the volley as under way. In the two tunnel missions a volley can also call nearby soldiers
 * to the fight.
 */
#include "enemies/emplaced/EnemyGunnerAI.h"

#include "enemies/Battlefield.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/SoldierPose.h"
#include "foundation/SoundSettings.h"
#include "menus/achievements/AchievementsManager.h"
#include "missions/GameController.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {

void EnemyGunnerAI::StartShooting() {
  ShowMuzzle(true);
  Run(&EnemyGunnerAI::Volley);
  // Part 2 repeats the alert at each volley, while Part 1 gives it once, because AlertSoldiers
  // sets the flag.
  const bool alerts = MissionIs(AllMissions::k_PathwayToTunnel_Part2) ||
                      (MissionIs(AllMissions::k_PathwayToTunnel_Part1) && !alertedOthers_);
  if (alerts) AlertSoldiers();
}

Routine EnemyGunnerAI::Volley() {
  isShooting = true;
  Shoot();
  AudioSource* source = object().Get<AudioSource>();
  // A clip still playing from the last volley runs on instead of starting over; Rest cuts it off.
  if (source && SoundEffectsOn() && !source->IsPlaying()) {
    source->sound = firesnd;
    source->Play();
  }
  co_await Seconds(fireRate);
  EndShot();
}

void EnemyGunnerAI::AlertSoldiers() {
  alertedOthers_ = true;
  if (!GameController::instance) return;
  for (EnemyAI* soldier : EnemyAI::All()) {
    const float distance = Distance(soldier->object().position(), object().position());
    if (distance < GameController::instance->actionRange) soldier->JoinFight();
  }
}

void EnemyGunnerAI::Rest() {
  object().Send(&AudioSource::StopPlaying);
  animator->SetInt(pose::kState, pose::kPostIdle);
}

void EnemyGunnerAI::DieStats() {
  const float distance = DistanceToTarget();
  if (BookKill(distance)) AchievementsManager::GetInstance().UpdateLongestDistanceShot(distance);
  if (MissionIs(AllMissions::k_CompoundDay_Gunners)) {
    CountObjectiveKill("Dead Gunners", &ObjectivesManager::gunnersDied,
                       &ObjectivesManager::gunners);
  }
}

void EnemyGunnerAI::LeaveGun(Object* ground) {
  if (gunBody) gunBody->SetParent(ground);
  if (gunStandBody) gunStandBody->SetParent(ground);
}

}  // namespace game

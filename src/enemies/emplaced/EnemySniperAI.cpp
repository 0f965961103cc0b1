/*
 * Fires single aimed shots for the sniper. AimedShot raises isShooting before its wait, so the
 * aiming time is part of the shot; it then triggers the pose, fires, and shows the flash briefly
 * before EndShot.
 */
#include "enemies/emplaced/EnemySniperAI.h"

#include "enemies/Battlefield.h"
#include "enemies/soldiers/SoldierPose.h"
#include "missions/objectives/ObjectivesManager.h"

namespace game {
namespace {

constexpr float kFlashTime = 0.1f;

}  // namespace

void EnemySniperAI::StartShooting() { Run(&EnemySniperAI::AimedShot); }

Routine EnemySniperAI::AimedShot() {
  isShooting = true;
  // With a fireRate of 2 the wait is anything from 1 to 3 seconds.
  co_await Seconds(fireRate + random::Range(-0.5f * fireRate, 0.5f * fireRate));
  animator->SetTrigger(pose::kShoot);
  Shoot();
  if (AudioSource* source = object().Get<AudioSource>()) PlayShotSound(*source);
  ShowMuzzle(true);
  co_await Seconds(kFlashTime);
  ShowMuzzle(false);
  EndShot();
}

// Answers no while either shot state plays.
bool EnemySniperAI::MayChangePose() const {
  return !animator->IsIn(pose::kLevelShotState) && !animator->IsIn(pose::kDownShotState);
}

void EnemySniperAI::DieStats() {
  BookKill(DistanceToTarget());
  if (MissionIs(AllMissions::k_SeaPortEnemySnipers)) {
    CountObjectiveKill("Snipers Killed", &ObjectivesManager::snipersDied,
                       &ObjectivesManager::snipers);
  }
}

void EnemySniperAI::LeaveGun(Object* /*ground*/) {
  if (gunBody) gunBody->SetActive(false);
}

}  // namespace game

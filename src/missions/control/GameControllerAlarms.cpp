/*
 * Turns the soldiers of a mission on the player or on hostages, or kills them all. Each of these
 * jobs starts from LivingSoldiers, a fresh list taken from the scene by tag. The alarms set
 * alarmRaised, widen the attack range of the soldiers they send, and sound the effect last. The
 * hostage alarms send at most one guard at a hostage, and do nothing once there is nobody left to
 * save.
 */
#include "enemies/damage/CharacterDamage.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAIMultiplayer.h"
#include "foundation/Tags.h"
#include "missions/GameController.h"
#include "missions/audio/LevelSoundManager.h"
#include "missions/hostages/HostageManager.h"
#include "missions/hostages/HostageScript.h"

namespace game {
namespace {

constexpr float kAlertRange = 999.0f;

void SoundAlarm(int soundEffectIndex) {
  // A negative index asks for a silent alarm, as FadeInAndBegin does with -1.
  if (soundEffectIndex < 0) return;
  LevelSoundManager::instance->PlayLevelASoundEffect(soundEffectIndex, true, 1.0f);
}

/// The living soldier nearest to a hostage, if he is a rifleman who can leave his post.
EnemyAI* NearestGuard(const Object& hostage) {
  const Object* nearest = nullptr;
  float shortest = 9999.0f;
  for (const Object* soldier : GameController::LivingSoldiers()) {
    const float distance = Distance(soldier->position(), hostage.position());
    if (distance >= shortest) continue;
    shortest = distance;
    nearest = soldier;
  }
  // Only the nearest soldier is tested, so a static one at a distance of 5 gives null even when a
  // mobile one stands at 8.
  EnemyAI* guard = nearest ? nearest->GetInParents<EnemyAI>() : nullptr;
  return guard && !guard->isStaticEnemy ? guard : nullptr;
}

void SendAt(EnemyAI& guard, Object& hostage) {
  guard.attackRange = kAlertRange;
  hostage.Require<HostageScript>().Provoke(guard);
}

}  // namespace

std::vector<Object*> GameController::LivingSoldiers() {
  std::vector<Object*> soldiers = scene::FindAllWithTag(tags::kEnemySoldier);
  // Dead bodies can still carry the soldier tag, and are told apart by the name of their parent; a
  // soldier with no parent counts as living.
  std::erase_if(soldiers, [](const Object* soldier) {
    return soldier->parent() && soldier->parent()->name() == tags::kDeadBodies;
  });
  return soldiers;
}

void GameController::KillAllSoldiers() {
  for (Object* soldier : LivingSoldiers()) {
    CharacterDamage* damage = soldier->GetInParents<CharacterDamage>();
    if (!damage) continue;
    log::Info("My Name = {} , My Parent = {}", soldier->name(), damage->object().name());
    damage->Die();
  }
}

void GameController::RaiseAlarm(int soundEffectIndex) {
  alarmRaised = true;
  for (const Object* body : LivingSoldiers()) {
    SoldierAI* soldier = body->GetInParents<SoldierAI>();
    if (!soldier) continue;
    soldier->targetPlayer = true;
    soldier->targetTag = body->GetInParents<EnemyAIMultiplayer>() ? tags::kFlesh : tags::kPlayer;
    soldier->attackRange = kAlertRange;
    soldier->GoToAttack();
  }
  SoundAlarm(soundEffectIndex);
}

void GameController::RaiseAlarmHostage(int soundEffectIndex) {
  const HostageManager& manager = *HostageManager::instance;
  if (manager.AllHostagesSaved() || manager.AllHostagesSavedForWave(manager.currentWave)) return;
  alarmRaised = true;
  Object* hostage = manager.GetCurrentHostage();
  // With no current hostage the alarm counts as raised, but makes no sound.
  if (!hostage) return;
  if (EnemyAI* guard = NearestGuard(*hostage)) SendAt(*guard, *hostage);
  SoundAlarm(soundEffectIndex);
}

void GameController::RaiseAlarmAllHostages(int soundEffectIndex) {
  const HostageManager& manager = *HostageManager::instance;
  if (manager.AllHostagesSaved()) return;
  alarmRaised = true;
  for (const HostageScript* hostage : manager.CurrentHostages()) {
    EnemyAI* guard = hostage->activated ? NearestGuard(hostage->object()) : nullptr;
    // The test compares tags, so a guard already set on this hostage's tag is not provoked again.
    if (guard && guard->targetTag != hostage->object().tag()) SendAt(*guard, hostage->object());
  }
  SoundAlarm(soundEffectIndex);
}

}  // namespace game

/*
 * Wears a vehicle's health down and handles its end. Hit only subtracts damage and may light the
 * flame; Update burns off the rest and sets off the explosion once. A friendly vehicle then fails
 * the mission, while an enemy car loses its gunner, counts as a wreck at once, and is replaced
 * after destroyTimer.
 */
#include "enemies/vehicles/CarDamage.h"

#include "enemies/Battlefield.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/vehicles/CarAI.h"
#include "enemies/vehicles/CarSpawner.h"
#include "missions/GUIManagerInGame.h"
#include "player/character/FPSPlayer.h"

namespace game {
namespace {

constexpr float kCatchesFireBelow = 200.0f;
constexpr float kBurnRate = 30.0f;
constexpr float kEscortLossDamage = 1000.0f;

}  // namespace

void CarDamage::Hit(float damage) {
  if (isExploded) return;
  Health -= damage;
  if (Health < kCatchesFireBelow && Flame) Flame->SetActive(true);
}

void CarDamage::Update() {
  if (Health > 0.0f && healthBar) healthBar->SetFill(Health / totalHealth_);
  // Once alight, a car needs no more hits: with 180 left it explodes after 6 seconds.
  if (Flame && Flame->activeSelf()) Health -= kBurnRate * time::Delta();
  if (Health > 0.0f || std::exchange(isExploded, true)) return;
  if (ExplosionPrefab) Instantiate(ExplosionPrefab, object().position());
  onExploded.Raise();
  isFriendly ? LoseEscort() : WreckEnemyCar();
}

void CarDamage::LoseEscort() {
  if (Object* player = FindPlayer())
    player->Send(&FPSPlayer::ApplyDamage, kEscortLossDamage, false);
  if (GUIManagerInGame::instance) GUIManagerInGame::instance->FailMissionWithWait(2.0f);
  Announce("Vehicle has been destroyed");
}

void CarDamage::WreckEnemyCar() {
  if (carAI && carAI->gunner) {
    if (auto* gunner = carAI->gunner->GetInChildren<EnemyGunnerAI>()) gunner->Die();
  }
  After(destroyTimer, &CarDamage::Replace);
  // The wreck is counted now, not when its replacement comes.
  if (CarSpawnerManager::instance) CarSpawnerManager::instance->CarDestroyed();
}

void CarDamage::Replace() {
  if (Car) Car->Destroy();
  if (!carAI) return;
  if (carAI->gunnerGun) carAI->gunnerGun->Destroy();
  if (carAI->gunnerTripod) carAI->gunnerTripod->Destroy();
  if (carAI->carSpawner) carAI->carSpawner->SpawnCar();
}

}  // namespace game

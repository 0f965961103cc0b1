/*
 * Sets off a land mine once, by contact or by ForceExplode, and reports it to the LandMineManager.
 */
#include "enemies/hazards/MineScript.h"

#include "enemies/Battlefield.h"
#include "enemies/hazards/LandMineManager.h"
#include "engine/animation/Animator.h"
#include "player/explosions/GrenadeScript.h"

namespace game {

void MineScript::Start() {
  if (Animator* lamp = object().GetInChildren<Animator>()) lamp->Play("RedLightAnimation");
}

void MineScript::OnCollisionEnter(const Collision& collision) {
  if (collision.other.object().layer() == layers::kWorld) return;
  // In the getaway mission contact does nothing; it takes a direct call to ForceExplode.
  if (!MissionIs(AllMissions::k_JungleNight_Getaway)) ForceExplode();
}

void MineScript::ForceExplode() {
  if (!std::exchange(activated, false)) return;
  object().Require<GrenadeScript>().ExplodeLandMine();
  if (LandMineManager::instance) LandMineManager::instance->DecrementMine();
}

}  // namespace game

#pragma once

#include "enemies/emplaced/EmplacedEnemy.h"

namespace game {

/// The man at a mounted gun, on the ground or on a car. He fires at a steady rate.
class EnemyGunnerAI final : public EmplacedEnemy {
 public:
  EnemyGunnerAI() : EmplacedEnemy(EnemyDifficulty::Gunner1) {}

  Handle<Object> gunStandBody;

 private:
  void StartShooting() override;
  void DieStats() override;
  void LeaveGun(Object* ground) override;
  void Rest() override;
  Routine Volley();
  void AlertSoldiers();

  bool alertedOthers_ = false;
};

/// Names a mounted gun's two parts, which outlast their gunner.
class GunnerGear final : public Component {
 public:
  Handle<Object> Gun;
  Handle<Object> Tripod;
};

}  // namespace game

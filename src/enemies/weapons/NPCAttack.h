#pragma once

#include "enemies/weapons/EnemyGun.h"

namespace game {

class SoldierAI;

/// A foot soldier's rifle. One pull of the trigger fires a whole burst; it never runs dry.
class NPCAttack final : public Component, public EnemyGun {
 public:
  float range = 100.0f;
  int burstShots = 0;  ///< Above 1, a burst is five shots longer than this.
  Handle<Object> muzzleFlash;
  int bulletCounter = 0;  ///< Tracers fired.

  void Fire();
  void FireOneShot();
  void DisableShootBurst() { doneShooting_ = true; }

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void Strike(Object& struck, float amount);
  void CountTowardsAlarm();
  void AlertComrades();
  bool coolingDown() const;

  Handle<SoldierAI> soldier_;
  float shootStartTime_ = -kInfinity;
  int shotsFired_ = 0;
  int extraShots_ = 0;
  bool doneShooting_ = true;
  bool flashPending_ = false;
  bool alertedOthers_ = false;
  std::optional<float> firstPlayerHit_;  ///< Its time; the stealth alarm counts from it.
};

}  // namespace game

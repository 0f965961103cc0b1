#pragma once

#include "enemies/weapons/EnemyGun.h"

namespace game {

class SoldierAI;

/// A foot soldier's rifle. One pull of the trigger fires a whole burst; it never runs dry.
class NPCAttack final : public Component, public EnemyGun {
 public:
  float range = 100.0f;
  int burstShots = 0;       ///< Above 1, a burst is five shots longer than this.
  int bulletsPerClip = 50;  ///< What the magazine holds when the gun starts.
  Handle<Object> muzzleFlash;
  int bulletCounter = 0;  ///< Tracers fired.

  void Fire();
  void FireOneShot();
  void DisableShootBurst() { doneShooting_ = true; }
  /// Shots do not use them up, so this stays what the magazine held at the start.
  int GetBulletsLeft() const { return bulletsLeft_; }

 private:
  void Awake() override;
  void Start() override { bulletsLeft_ = bulletsPerClip; }
  void Update() override;
  void LateUpdate() override;
  void Strike(Object& struck, float amount);
  void CountTowardsAlarm();
  void AlertComrades();
  bool coolingDown() const;

  Handle<SoldierAI> soldier_;
  float shootStartTime_ = -kInfinity;
  int bulletsLeft_ = 0;
  int shotsFired_ = 0;
  int extraShots_ = 0;
  bool doneShooting_ = true;
  bool flashPending_ = false;
  bool alertedOthers_ = false;
  std::optional<float> firstPlayerHit_;  ///< Its time; the stealth alarm counts from it.
};

}  // namespace game

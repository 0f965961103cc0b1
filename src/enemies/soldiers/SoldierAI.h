#pragma once

#include "enemies/damage/KillRecord.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "foundation/Tags.h"

namespace game {

class FPSPlayer;
class NPCAttack;

/// The senses, steps and settings that every kind of foot soldier shares. All of its operations
/// are safe before the soldier's first frame.
class SoldierAI : public Component, public KillRecord {
 public:
  struct GrenadeConfig {
    bool grenadeEnabled = false;
    float throwTime = 8.0f;  ///< Seconds of firing between two throws.
    /// He throws only at a target that is between these two distances.
    float throwDistanceActivate = 30.0f;
    float throwDistanceDeActivate = 15.0f;
    float damageRadius = 6.0f;
    float DMG = 1.0f;

    void SetGrenadeConfig(bool enabled, float time, float activate, float deActivate, float radius,
                          float damage) {
      *this = {enabled, time, activate, deActivate, radius, damage};
    }
  };

  std::string targetTag{tags::kPlayer};
  Handle<Object> target;
  bool targetPlayer = true;
  float attackRange = 30.0f;  ///< How far he sees.
  float shootRange = 15.0f;
  float dontComeCloserRange = 5.0f;  ///< Where a chase stops; also how near he notices grenades.
  float listenRange = 30.0f;
  float deathRange = 15.0f;  ///< How near he notices a comrade's death.
  float viewAngle = 360.0f;
  float runSpeed = 6.0f;
  float walkSpeed = 1.0f;
  float rotationSpeed = 5.0f;
  /// The length of one burst, in seconds.
  float shootDurationMin = 0.097f;
  float shootDurationMax = 0.097f;
  float delayShootTime = 0.35f;  ///< Seconds of aiming before each burst.
  bool isStaticEnemy = false;
  GrenadeConfig grenadeConfig;
  Handle<Object> enemyMarker;
  Handle<Animator> objectWithAnims;  ///< His own when unset.

  bool inShoot = false;  ///< During a burst.
  bool dead = false;     ///< The kill has been booked.

  /// Every soldier in play, in the order of their arrival.
  static std::vector<SoldierAI*> All();

  /// Nothing happens when no object has the tag.
  virtual void SetTarget(std::string_view tag, bool enableAttack) = 0;
  virtual void GoToAttack() = 0;
  /// Books the kill, once.
  virtual void DieStats();
  bool GrenadeDetected() const;

  virtual void ReactToHit() = 0;
  /// A comrade nearby has opened fire.
  virtual void JoinFight() = 0;
  /// Whether the muzzle flash and tracers may show.
  virtual bool inFiringState() const = 0;
  virtual Vec3 aimPoint() const = 0;
  bool huntsPlayer() const { return targetPlayer && targetTag == tags::kPlayer; }

 protected:
  static constexpr float kRangeGainOnHearing = 6.0f;
  static constexpr float kRangeGainOnHit = 3.0f;
  /// A chase leads to a point this far below its target, nearer to the ground.
  static constexpr float kChaseDrop = 0.25f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  bool AdoptTarget(std::string_view tag);
  /// The last part of starting, once the target is known.
  void PrepareForTarget();

  // Senses.
  Vec3 position() const { return object().position(); }
  Vec3 eye() const;
  float DistanceToTarget() const;
  bool HearsPlayer() const;
  /// Ends a sight check: tests the view cone, and sets how near the chase may come.
  bool ConfirmSighting(bool clearLine);
  /// True at most every three quarters of a second.
  bool SearchIsDue();
  bool TargetIsDeadPlayer() const;
  /// A static soldier facing a living player watches him without pause.
  bool WatchesConstantly() const;
  bool FacesTarget() const;

  // Legs.
  NavAgent* agent() const { return running() ? agent_.get() : nullptr; }
  NavPath::Status Reach(Vec3 point) const;
  void TrackReachablePosition();
  void FallBackIfUnreachable();
  void RunTo(Vec3 destination);
  void Halt();
  void RotateTowards(Vec3 point);

  // Arms.
  void SetPose(int state);
  void TakeAimPose();
  /// `firingTime` is what the burst adds to the grenade clock.
  void OpenFire(float firingTime);
  void CeaseFire();

  Handle<NavAgent> agent_;
  Handle<NPCAttack> gun_;
  Vec3 lastVisiblePlayerPosition_ = kZero;  ///< Where the chase leads.
  Vec3 lastValidPosition_ = kZero;          ///< The target's latest reachable position.

 private:
  const FPSPlayer* targetAsPlayer() const;
  void ConsiderGrenade(float firingTime);

  float lastSearchTime_ = -kInfinity;
  float grenadeClock_ = 0.0f;
};

}  // namespace game

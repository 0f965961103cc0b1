#pragma once

#include "engine/physics/Contacts.h"
#include "player/Sounds.h"

namespace game {

/// The one explosive of the game: grenades, charges, mines, rockets, bombers and cars. After the
/// blast it goes on hurting and pushing what it caught for `forceTimer` seconds.
class GrenadeScript final : public Component, public ContactListener {
 public:
  /// Throws it along `player`'s forward direction in the next physics step.
  bool grenade = false;
  Handle<Object> player;
  float force = 200.0f;
  Vec3 forceDirection;

  /// Armed: the fuse runs.
  bool isTrigger = false;
  float explodeTimer = 0.0f;
  /// It has gone off.
  bool broken = false;

  /// The effect; it is removed after `forceTimer`.
  Prefab explosion;
  float forceTimer = 3.0f;
  float power = 50.0f;
  float radius = 15.0f;
  /// Scales what bombers and enemy grenades do to other enemies.
  float damageMultiplier = 1.0f;

  bool isEnemyGrenade = false;
  bool isSuicideBomber = false;
  bool isC4 = false;
  bool isLandmine = false;
  /// Only a show: it hurts nothing, makes no sound, and the wreck stays.
  bool isCar = false;
  bool isBazooka = false;

  Sound explosionSound;
  Sound collideThudSound;
  /// A marker on the object, removed at the blast.
  Handle<Object> indicatorCanvas;

  // Each sets it off in the next physics step.
  void ExplodeBomber();
  void ExplodeC4();
  void ExplodeLandMine();
  void ExplodeCar();
  void ExplodeBazooka();

 private:
  void Start() override;
  void PhysicsUpdate() override;
  void OnCollisionEnter(const Collision& collision) override;

  void Arm();
  void addForce();
  void Explode();
  void DetectBodies();
  void WarnPlayer() const;
  void Linger();

  void Strike(Collider& collider);
  void StrikeSoldierBone(RigidBody& bone);
  void StrikeCaptiveOrGunnerBone(RigidBody& bone);
  float DistanceTo(const Object& victim) const;
  template <class Enemy>
  void Hurt(Enemy* enemy, const Object& bone) const;
  void Push(RigidBody& body) const;

  Handle<Object> target;
  Handle<Object> explosionInstance;
  std::vector<Handle<Collider>> objectsInRange;
  bool oncePlayerDam = true;
  bool thudPlayed = false;
};

}  // namespace game

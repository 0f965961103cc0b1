/*
 * Takes an explosive from its fuse through the blast to the aftermath. A contact or one of the
 * public Explode calls sets isTrigger, and PhysicsUpdate then runs explodeTimer down. Explode
 * marks the object broken and, except for a car, gathers the colliders in range once. Linger
 * strikes that same list in each physics step until forceTimer runs out. Before the blast,
 * WarnPlayer lights the player's direction marks instead.
 */
#include "player/explosions/GrenadeScript.h"

#include "enemies/damage/CharacterDamage.h"
#include "enemies/hazards/MineScript.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/audio/Audio.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "foundation/Layers.h"
#include "foundation/SoundSettings.h"
#include "foundation/Tags.h"
#include "player/MissionStatus.h"
#include "player/feedback/CanvasGrenadeEffects.h"

namespace game {

namespace {

/// A blast is heard at full volume from this far away.
constexpr float kBlastCarry = 25.0f;

template <class Part>
void DisableFirst(Object& object) {
  if (Part* part = object.GetInChildren<Part>()) part->SetEnabled(false);
}

void HideAll(Object& object) {
  for (Renderer* renderer : object.GetAllInChildren<Renderer>()) renderer->SetEnabled(false);
}

}  // namespace

// The negative fuse runs out in the next physics step, whatever length was set. Arming again after
// the blast has no effect, because PhysicsUpdate checks broken first.
void GrenadeScript::Arm() {
  isTrigger = true;
  explodeTimer = -1.0f;
}

void GrenadeScript::ExplodeBomber() {
  if (!isSuicideBomber) return;
  // With no speed to reach and a high acceleration, the agent brakes hard instead of gliding on.
  if (NavAgent* agent = object().Get<NavAgent>()) {
    agent->acceleration = 60.0f;
    agent->speed = 0.0f;
  }
  Arm();
  DisableFirst<Canvas>(object());
  DisableFirst<EnemyAI>(object());
  DisableFirst<NPCAttack>(object());
  DisableFirst<CharacterController>(object());
  if (auto* damage = object().Get<CharacterDamage>()) damage->Die();
}

void GrenadeScript::ExplodeC4() {
  Arm();
  DisableFirst<Canvas>(object());
  HideAll(object());
}

void GrenadeScript::ExplodeLandMine() {
  Arm();
  HideAll(object());
}

void GrenadeScript::ExplodeCar() {
  Arm();
  DisableFirst<Canvas>(object());
  // The wreck is handed over to physics so that gravity acts on it.
  if (RigidBody* body = object().GetInChildren<RigidBody>()) {
    body->SetKinematic(false).useGravity = true;
  }
}

void GrenadeScript::ExplodeBazooka() { Arm(); }

void GrenadeScript::Start() { target = scene::FindWithTag(tags::kPlayer); }

void GrenadeScript::OnCollisionEnter(const Collision& collision) {
  // A mission's mine has its own rule for contacts, and must be counted when it goes off.
  if (!isSuicideBomber && !isC4 && !broken && !object().Get<MineScript>()) isTrigger = true;
  const bool onGround = collision.other.object().layer() == layers::kWorld;
  // The exchange stands last, so a knock against anything but the ground does not use up the
  // single thud.
  if (isEnemyGrenade && onGround && !std::exchange(thudPlayed, true)) {
    PlayEffectAt(collideThudSound, object().position());
  }
}

void GrenadeScript::PhysicsUpdate() {
  // The flag is cleared as it is read, so the throw is applied in one step only.
  if (std::exchange(grenade, false)) addForce();
  if (isTrigger && !broken) {
    explodeTimer -= time::Delta();
    if (explodeTimer <= 0.0f) Explode();
  }
  // Explode may have set broken just above, in which case the first strike falls in the same step
  // as the blast.
  if (!broken) {
    WarnPlayer();
  } else if (forceTimer >= 0.0f) {
    Linger();
  }
}

void GrenadeScript::addForce() {
  // Without a player, the direction already set in forceDirection is used.
  if (player) forceDirection = player->forward();
  if (RigidBody* body = object().Get<RigidBody>()) {
    body->AddForce(forceDirection * force * time::Delta(), ForceMode::Impulse);
  }
}

void GrenadeScript::Explode() {
  if (explosion) explosionInstance = Instantiate(explosion, object().position());
  broken = true;
  isTrigger = false;
  // DetectBodies also plays the sound, so skipping it leaves a car both silent and harmless, with
  // an empty list.
  if (!isCar) DetectBodies();
  // The object lives on until Linger ends, so its mesh has to be hidden here.
  if (!isSuicideBomber && !isC4) DisableFirst<MeshRenderer>(object());
  if (indicatorCanvas) indicatorCanvas->Destroy();
}

void GrenadeScript::DetectBodies() {
  const Vec3 centre = object().position();
  if (explosionSound && SoundEffectsOn())
    audio::PlayAt(explosionSound, centre, 1.0f, 1.0f, kBlastCarry);
  const auto caught = physics::OverlapSphere(centre, radius, ~MaskOf(layers::kWorld));
  objectsInRange.assign(caught.begin(), caught.end());
}

void GrenadeScript::Linger() {
  forceTimer -= time::Delta();
  // Once below zero, the timer also keeps PhysicsUpdate from coming back here, which matters for a
  // car, whose object stays.
  if (forceTimer < 0.0f) {
    if (explosionInstance) explosionInstance->Destroy();
    if (!isCar) object().Destroy();
    return;
  }
  // A training target empties the list.
  for (const Handle<Collider>& collider : std::vector(objectsInRange)) {
    if (collider) Strike(*collider);
  }
}

void GrenadeScript::WarnPlayer() const {
  if (isSuicideBomber || isC4 || isLandmine || isCar || isBazooka) return;
  const auto& indicators = CanvasGrenadeEffects::instance;
  if (!target || !indicators || status::InTraining()) return;
  const Vec3 position = object().position();
  // With the default radius of 15 the warning begins at 30 units. It is repeated every physics
  // step, so a mark stays lit as long as the danger does.
  if (Distance(target->position(), position) < 2.0f * radius) {
    indicators->EnableIndicator(BearingFrom(*target, position));
  }
}

}  // namespace game

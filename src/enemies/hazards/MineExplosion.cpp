/*
 * Runs a mine as two components of one type: the child with isRadiusCollider senses and passes the
 * trigger to its parent, which does the exploding. Both ways of setting it off meet in
 * ApplyDamage, whose detonated flag lets Detonate run once.
 */
#include "enemies/hazards/MineExplosion.h"

#include "enemies/Battlefield.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "player/Sounds.h"
#include "player/camera/CameraKick.h"

namespace game {
namespace {

constexpr LayerMask kSetsItOff =
    MaskOf(layers::kPlayerBody, layers::kEnemyBody, layers::kExplosive, layers::kReactiveProp);
// A sensor of radius 2 gives a blast that reaches 3.
constexpr float kBlastReach = 1.5f;  ///< Times the sensing radius.

/// For a moment after the world has been shifted, contacts mean nothing.
bool WorldJustMoved() {
  const Camera* camera = Camera::Main();
  const CameraKick* kick = camera ? camera->object().Get<CameraKick>() : nullptr;
  return kick && kick->JustRecentred();
}

}  // namespace

void MineExplosion::Start() {
  if (isRadiusCollider) return;
  if (const auto* sensor = object().GetInChildren<SphereCollider>()) radius = sensor->radius();
  AlignToGround();
}

void MineExplosion::AlignToGround() {
  const auto ground = physics::Raycast(object().position(), -object().up(), 2.0f, initPosMask);
  // With no ground within 2 units below, the mine stays as placed.
  if (ground) object().SetPosition(ground->point).SetRotation(FromToRotation(kUp, ground->normal));
}

void MineExplosion::OnTriggerEnter(Collider& other) {
  if (!isRadiusCollider || !(MaskOf(other.object().layer()) & kSetsItOff) || WorldJustMoved())
    return;
  MineExplosion& mine = object().parent()->Require<MineExplosion>();
  if (mine.detonated) return;
  // Set before ApplyDamage, as Detonate chooses its sequence by it.
  mine.triggered = true;
  mine.ApplyDamage(0.0f);
}

void MineExplosion::ApplyDamage(float /*damage*/) {
  if (isRadiusCollider || std::exchange(detonated, true)) return;
  if (auto* sensor = object().GetInChildren<SphereCollider>()) sensor->SetEnabled(false);
  Run(&MineExplosion::Detonate);
}

Routine MineExplosion::Detonate() {
  // A sensed mine beeps and waits before it bursts; a shot one bursts at once and waits before it
  // hurts.
  if (triggered) {
    PlayEffect(object().Get<AudioSource>(), beepFx);
    co_await Seconds(damageDelay);
  }
  Burst(explosionFX);
  if (!triggered) co_await Seconds(damageDelay);
  co_await Blast(kBlastReach * radius);
}

}  // namespace game

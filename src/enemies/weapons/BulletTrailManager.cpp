#include "enemies/weapons/BulletTrailManager.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Line.h"
#include "missions/hud/HUDFPS.h"

namespace game {
namespace {

constexpr float kFlightTime = 1.5f;
/// Below this frame rate tracers fly slower, so that each is still seen for a few frames.
constexpr float kSmoothFrameRate = 40.0f;

}  // namespace

void BulletTrailManager::Start() {
  for (int i = 0; i < poolCount; ++i) {
    pool_.emplace_back(Instantiate(bulletTrailPrefab, object()).SetActive(false));
  }
}

void BulletTrailManager::LaunchTracer(Vec3 from, Vec3 to) {
  Object* tracer = instance ? instance->GetBulletFromPool() : nullptr;
  if (!tracer) return;
  const float fps =
      Clamp(HUDFPS::instance ? HUDFPS::instance->fps : kSmoothFrameRate, 1.0f, kSmoothFrameRate);
  tracer->SetPosition(from).LookAt(to);
  Trail& trail = tracer->Require<Trail>();
  trail.time = 1.0f / fps;
  trail.Clear();
  // It is aimed past the player's eyes, where he notices it, and not at his middle.
  const Vec3 stray{random::Range(-0.25f, 0.25f), random::Range(0.7f, 0.8f), 0.0f};
  tracer->Require<RigidBody>().SetKinematic(false).SetVelocity((to - from + stray) *
                                                               (fps * 0.125f));
  instance->ReturnBulletToPool(*tracer, kFlightTime);
}

Object* BulletTrailManager::GetBulletFromPool() {
  for (const Handle<Object>& bullet : pool_) {
    if (!bullet->activeSelf()) return &bullet->SetActive(true);
  }
  return nullptr;
}

void BulletTrailManager::ReturnBulletToPool(Object& bullet, float seconds) {
  After(seconds, &BulletTrailManager::Park, Handle(bullet));
}

void BulletTrailManager::Park(Handle<Object> bullet) {
  bullet->Require<RigidBody>().SetKinematic();
  bullet->SetActive(false);
}

}  // namespace game

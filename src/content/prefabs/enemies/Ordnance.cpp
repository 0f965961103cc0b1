/*
 * Recipes for what enemies send through the air: a tracer, a rocket and a hand grenade. Each
 * prefab pairs a name with a function that furnishes a root object handed to it. The rocket
 * combines a charge, which holds the blast's settings, with a trigger whose impact event also puts
 * out the exhaust.
 */
#include "content/prefabs/enemies/Ordnance.h"

#include "content/prefabs/effects/Explosions.h"
#include "content/prefabs/player/Grenade.h"
#include "enemies/weapons/BazookaTrigger.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Billboard.h"
#include "engine/render/Line.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Layers.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

void BuildTracer(Object& root) {
  auto& trail = root.Add<Trail>();
  trail.startWidth = 0.06f;
  trail.endWidth = 0.02f;
  trail.startColor = Color::Hex(0xFFD890);
  trail.endColor = Color::Hex(0xFF7020, 0.0f);
  // A kinematic body is not moved by forces or collisions, so whoever spawns the tracer has to
  // move it.
  RigidBody& body = root.Add<RigidBody>().SetKinematic();
  body.useGravity = false;
  body.interpolate = true;
}

Object& AddExhaust(Object& rocket) {
  Object& exhaust = rocket.AddChild("Exhaust", -kForward * 0.3f);
  exhaust.Add<Billboard>(Texture("Effects/Flare"), 1.2f, Shading::Additive).color = colors::kFlame;
  auto& smoke = exhaust.Add<ParticleSystem>();
  smoke.loop = true;
  smoke.rate = 50.0f;
  smoke.shape = ParticleSystem::Shape::Sphere;
  smoke.lifetime = {0.7f, 1.2f};
  smoke.speed = 0.3f;
  smoke.size = {0.5f, 0.7f};
  smoke.rotation = {0.0f, 360.0f};
  // These factors apply over a puff's life: one of size 0.5 grows from 0.3 to 1.0 while its colour
  // fades out.
  smoke.sizeOverLife = {{0.0f, 0.6f}, {1.0f, 2.0f}};
  smoke.colorOverLife = {{0.0f, Color::Hex(0xD8D4CC, 0.7f)}, {1.0f, Color::Hex(0xA8A8A8, 0.0f)}};
  smoke.texture = Texture("Effects/Smoke");
  smoke.shading = Shading::Lit;
  return exhaust;
}

void BuildRocket(Object& root) {
  root.SetLayer(layers::kRocket).Add<Model>("Weapons/World/Rocket");
  // As a trigger it reports what it touches without pushing it.
  root.Add<SphereCollider>(0.12f).SetTrigger();
  // With this mass it takes about a second to reach its target, from any distance.
  auto& body = root.Add<RigidBody>(1.6f);
  body.useGravity = false;
  body.interpolate = true;

  auto& charge = root.Add<GrenadeScript>();
  charge.isBazooka = true;
  charge.power = kBlastPower;
  charge.radius = 3.5f;
  charge.explosion = ExplosionEffect();
  charge.explosionSound = "Sounds/World/Explosion";

  Object& exhaust = AddExhaust(root);
  auto& fuse = root.Add<BazookaTrigger>();
  fuse.launchSound = "Sounds/Weapons/RocketLaunch";
  // Both listeners sit on the exhaust, so AddExhaust has to come first. The smoke is told to stop,
  // while the flare is disabled outright.
  fuse.onImpact.Add(exhaust.Require<ParticleSystem>(), &ParticleSystem::Stop);
  fuse.onImpact.Add(exhaust.Require<Billboard>(), &Component::SetEnabled, false);
}

}  // namespace

Prefab TracerPrefab() { return {"BulletTrail", BuildTracer}; }
Prefab RocketPrefab() { return {"Rocket", BuildRocket}; }

Prefab EnemyGrenadePrefab() {
  return {"EnemyGrenade", [](Object& root) {
            // Runs the ordinary grenade's builder on this same root, then changes its drag. The
            // order matters, since Require needs the body that the builder adds.
            GrenadePrefab(1.15f).build(root);
            root.Require<RigidBody>().drag = 0.4f;
          }};
}

}  // namespace game

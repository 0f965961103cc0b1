/*
 * Describes a live grenade as a prefab: the returned recipe keeps a copy of the mass and, when run
 * on an object, gives it a collider, a heavily damped body and the script that holds its fuse,
 * blast and sounds.
 */
#include "content/prefabs/player/Grenade.h"

#include "content/prefabs/effects/Explosions.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "foundation/Layers.h"
#include "player/explosions/GrenadeScript.h"

namespace game {

Prefab GrenadePrefab(float mass) {
  return {
      "Grenade", [mass](Object& grenade) {
        grenade.SetLayer(layers::kGrenade);
        // Larger than life, so that it is seen in flight.
        grenade.AddChild("Model").SetLocalScale(kOne * 1.4f).Add<Model>("Weapons/World/Grenade");
        // The collider sits on the root, so the 1.4 scale of the model child leaves its radius at
        // 0.07.
        auto& shell = grenade.Add<SphereCollider>(0.07f);
        shell.bounciness = 0.25f;
        shell.friction = 1.5f;
        auto& body = grenade.Add<RigidBody>(mass);
        body.angularDrag = 25.0f;
        body.interpolate = true;

        auto& script = grenade.Add<GrenadeScript>();
        script.explodeTimer = 1.0f;
        script.radius = 7.0f;
        script.power = kBlastPower;
        script.explosion = ExplosionEffect();
        script.explosionSound = "Sounds/World/Explosion";
        script.collideThudSound = "Sounds/Weapons/GrenadeBounce";
      }};
}

}  // namespace game

/*
 * Builds the props that explode: barrels, two kinds of land mine, gas cylinders and demolition
 * targets. Each is put together from models, colliders and layers, then gets a gameplay component
 * whose blast, sound and effect fields are filled in. The barrel, the proximity mine and the gas
 * cylinder share one base. Effects that must wait, such as a barrel's flame or a target's blaze,
 * are built hidden and handed to the component.
 */
#include "content/prefabs/props/Hazards.h"

#include "content/prefabs/effects/Explosions.h"
#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/props/Fire.h"
#include "enemies/hazards/BreakableObject.h"
#include "enemies/hazards/DestructableObject.h"
#include "enemies/hazards/ExplosiveObject.h"
#include "enemies/hazards/LandMineManager.h"
#include "enemies/hazards/MineExplosion.h"
#include "enemies/hazards/MineScript.h"
#include "engine/animation/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/Model.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "missions/hud/MapMarker.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

constexpr const char* kBlastSound = "Sounds/World/Explosion";
constexpr const char* kLargeBlastSound = "Sounds/World/ExplosionLarge";
constexpr LayerMask kBlastMask = MaskOf(layers::kWorld, layers::kReactiveProp, layers::kPlayerBody,
                                        layers::kEnemyBody, layers::kExplosive);

void AddBlastSource(Object& prop) {
  auto& source = prop.Add<AudioSource>();
  source.positioned = true;
  source.minDistance = 25.0f;
}

// The name doubles as the model's name under Props, so it cannot be changed freely. The origin is
// at the base: a barrel 0.9 high gets its box centred at 0.45.
Object& AddExplosive(Object& parent, const std::string& name, Vec3 position, Vec3 size) {
  Object& prop = parent.AddChild(name, position).SetLayer(layers::kExplosive).SetTag(tags::kMetal);
  prop.Add<Model>("Props/" + name);
  prop.Add<BoxCollider>(size, kUp * (0.5f * size.y));
  AddBlastSource(prop);
  return prop;
}

// Needs the model to be on the mine already, since the lamp is one of its parts. In each 0.9 s
// loop the glow swells to full size by 0.12 s and is back at 0.35 by 0.5 s.
void AddBlinkingLamp(Object& mine) {
  Object& glow = mine.Part("Lamp").AddChild("RedLight");
  glow.Add<Billboard>(Texture("Effects/Glow"), 1.1f, Shading::Additive).color = colors::kRed;
  glow.Add<Animator>().AddState(
      Clip("RedLightAnimation", 0.9f, Wrap::Loop)
          .Scale("", {{0.0f, kOne * 0.35f}, {0.12f, kOne}, {0.5f, kOne * 0.35f}}));
}

void AddLandMine(Object& field, Vec3 position) {
  Object& mine = field.AddChild("LandMine", position);
  mine.Add<Model>("Props/LandMine");
  AddBlinkingLamp(mine);
  mine.Add<RigidBody>().SetKinematic();
  // Generous, because it is shot at from far away.
  Object& casing = mine.AddChild("Casing").SetLayer(layers::kWorld).SetTag(tags::kMine);
  casing.Add<BoxCollider>(Vec3(0.7f, 0.28f, 0.7f), kUp * 0.14f);

  auto& charge = mine.Add<GrenadeScript>();
  charge.isLandmine = true;
  charge.power = kBlastPower;
  charge.radius = 4.0f;
  charge.explosion = ExplosionEffect();
  charge.explosionSound = kBlastSound;
  mine.Add<MineScript>();
  mine.Add<MapMarker>(MapMarker::Kind::Hazard);
}

}  // namespace

// The flame sits at 0.95, just above the drum's top at 0.9, and is hidden at first. The cover
// point is a child of the group, not of the drum, so it does not depend on the drum's object.
Object& BuildBarrel(Object& parent, Vec3 position, bool givesCover) {
  Object& group = parent.AddChild("BarrelGroup", position);
  Object& drum = AddExplosive(group, "Barrel", kZero, {0.6f, 0.9f, 0.6f});
  auto& barrel = drum.Add<BreakableObject>();
  barrel.explosion = ExplosionEffect(1.5f);
  barrel.explosionSound = kLargeBlastSound;
  barrel.flame = AddFire(drum, kUp * 0.95f, 1.0f);
  barrel.power = kBlastPower;
  barrel.radius = 8.0f;
  if (givesCover) BuildCoverPoint(group, kZero, 0.0f, 1.15f, 16);
  return group;
}

// An empty list still yields a manager, with no mines under it. The manager is attached last, when
// all the mines are in place.
LandMineManager& BuildMinefield(const std::vector<Vec3>& positions) {
  const BuildScope scope;
  Object& field = scene::Create("LandMines");
  for (const Vec3& position : positions) AddLandMine(field, position);
  return field.Add<LandMineManager>();
}

Object& BuildProximityMine(Object& parent, Vec3 position) {
  Object& prop = AddExplosive(parent, "LandMine", position + kUp * 0.3f, {0.5f, 0.2f, 0.5f});
  auto& mine = prop.Add<MineExplosion>();
  mine.blastMask = kBlastMask;
  mine.initPosMask = MaskOf(layers::kWorld);
  mine.blastForce = 5.0f;
  mine.explosionEffect = ExplosionEffect();
  mine.explosionFX = kBlastSound;
  mine.beepFx = "Sounds/World/Beep";

  // The sensor carries a second MineExplosion, marked as the radius collider; the blast settings
  // are only on the prop's own one. Its trigger has a radius of 2, far beyond the casing.
  Object& sensor = prop.AddChild("Sensor").SetLayer(layers::kIgnoreRays);
  sensor.Add<SphereCollider>(2.0f).SetTrigger();
  sensor.Add<MineExplosion>().isRadiusCollider = true;
  return prop;
}

Object& BuildGasCylinder(Object& parent, Vec3 position) {
  Object& prop = AddExplosive(parent, "GasCylinder", position, {0.4f, 1.2f, 0.4f});
  auto& cylinder = prop.Add<ExplosiveObject>();
  cylinder.blastMask = kBlastMask;
  cylinder.blastForce = 5.0f;
  cylinder.explosionEffect = ExplosionEffect();
  cylinder.explosionSound = kBlastSound;
  return prop;
}

DestructableObject& BuildDemolitionTarget(Object& parent, Vec3 position, float yaw,
                                          std::string_view model, Vec3 size) {
  Object& root = parent.AddChild("Destructible", position, Euler(0.0f, yaw, 0.0f));
  const Vec3 middle = kUp * (0.5f * size.y);
  Object& casing = root.AddChild("Casing").SetLayer(layers::kWorld).SetTag(tags::kDestructible);
  casing.Add<BoxCollider>(size, middle);
  // Blasts pass over the world's layer, so they need a collider of their own.
  root.AddChild("Core").SetLayer(layers::kDefault).Add<BoxCollider>(size * 0.8f, middle);

  // The rigid body goes on the machine and the animation on the shell inside it, so the two do not
  // move the same object.
  Object& machine = root.AddChild("Machine");
  Object& shell = machine.AddChild("Shell");
  shell.Add<Model>(model);
  auto& collapse = shell.Add<Animator>();
  collapse.SetEnabled(false);
  // For a model 2 m high, middle is 1 m up: the shell hops 0.5 m, then ends 0.6 m below its start,
  // tilted.
  collapse.AddState(Clip("Collapse", 0.7f, Wrap::Hold)
                        .Position("", {{0.0f, kZero}, {0.25f, kUp * 0.5f}, {0.7f, -0.6f * middle}})
                        .EulerAngles("", {{0.0f, kZero}, {0.7f, Vec3(14.0f, 20.0f, -22.0f)}}));

  Object& blaze = root.AddChild("Blaze").SetActive(false);
  ExplosionEffect(1.3f).build(blaze.AddChild("Explosion"));
  // AddFire returns a hidden object. It is switched on inside the hidden blaze, so activating the
  // blaze alone brings up both the explosion and the fire.
  AddFire(blaze, middle, 1.3f).SetActive(true);

  AddBlastSource(root);
  root.Add<MapMarker>(MapMarker::Kind::Goal);
  auto& target = root.Add<DestructableObject>();
  target.explosionEffect = blaze;
  target.explosionSound = kLargeBlastSound;
  target.rigidBodies = {casing.Add<RigidBody>().SetKinematic(),
                        machine.Add<RigidBody>().SetKinematic()};
  return target;
}

}  // namespace game

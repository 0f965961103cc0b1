// Everyone who goes on foot.
#include "content/prefabs/effects/Explosions.h"
#include "content/prefabs/effects/MuzzleFlash.h"
#include "content/prefabs/enemies/Animators.h"
#include "content/prefabs/enemies/Body.h"
#include "content/prefabs/enemies/Enemies.h"
#include "content/prefabs/enemies/Ordnance.h"
#include "enemies/boss/BossAI.h"
#include "enemies/damage/CharacterDamage.h"
#include "enemies/damage/RagdollManager.h"
#include "enemies/soldiers/EnemyAI.h"
#include "enemies/soldiers/EnemyAIMultiplayer.h"
#include "enemies/soldiers/EnemyAINew.h"
#include "enemies/weapons/BazookaFire.h"
#include "enemies/weapons/GrenadeThrow.h"
#include "enemies/weapons/NPCAttack.h"
#include "engine/render/Billboard.h"
#include "engine/render/Model.h"
#include "missions/hud/MapMarker.h"
#include "player/explosions/GrenadeScript.h"

namespace game {
namespace {

using ShooterType = EnemyAINew::ShooterType;

/// What a soldier and the boss share. Returns the model, which is also the ragdoll.
Object& AddPerson(Object& root, std::string_view kind, std::string_view tag) {
  root.SetLayer(layers::kSoldier).SetTag(tags::kFlesh);
  // Centred at 0.9 with a height of 1.8, the controller reaches from the ground to 1.8 m. The
  // agent's radius is 0.1 m larger, so that paths leave him some room beside walls.
  auto& controller = root.Add<CharacterController>(0.35f, 1.8f, kUp * 0.9f);
  auto& agent = root.Add<NavAgent>();
  agent.radius = 0.45f;
  agent.angularSpeed = 480.0f;
  root.Add<MapMarker>();

  // The root is tagged as flesh for everyone; the caller's tag, which tells a soldier from the
  // boss, goes on the model.
  Object& model = root.AddChild("Person").SetLayer(layers::kEnemyBody).SetTag(tag);
  model.Add<Model>(fmt::format("People/{}", kind));
  AddRagdoll(model);
  AddHeadTarget(model, root);
  model.Add<RagdollManager>().mainParent = controller;

  auto& damage = root.Add<CharacterDamage>();
  damage.healthBar = AddHealthBar(root, kUp * 2.05f);
  damage.dieSound = {"Sounds/Enemies/Death1", "Sounds/Enemies/Death2", "Sounds/Enemies/Death3"};
  damage.dieSoundKnife = "Sounds/Enemies/Hurt";
  return model;
}

// Call it after AddPerson, whose RagdollManager it looks up on the model.
void AddRifle(Object& root, Object& model) {
  auto& voice = root.Add<AudioSource>();
  voice.positioned = true;
  voice.minDistance = 12.0f;

  auto& gun = root.Add<NPCAttack>();
  gun.burstShots = 3;
  gun.firesnd = "Sounds/Weapons/EnemyShot";
  // The chin lies at the root's own height, 0.3 m ahead, and the shoot point 1.48 m above that.
  gun.shootPointObject = root.AddChild("Chin", kForward * 0.3f).AddChild("ShootPoint", kUp * 1.48f);
  // A model without a "Muzzle" is accepted: he gets his gun but no flash, and both muzzle fields
  // keep their defaults. Otherwise the gun and the ragdoll manager share one flash.
  if (Object* muzzle = model.FindInTree("Muzzle")) {
    gun.muzzleFlash = BuildMuzzleFlash(*muzzle, 0.7f);
    model.Require<RagdollManager>().muzzle = gun.muzzleFlash;
  }
}

Object& AddMarker(Object& root) {
  Object& marker = root.AddChild("Marker", kUp * 2.7f).SetLayer(layers::kDefault);
  auto& arrow = marker.Add<Billboard>(Texture("Effects/EnemyMarker"), 0.8f);
  arrow.onTop = true;
  return marker.SetActive(false);
}

// Puts together what all foot soldiers have in common; the callers add grenades or special
// weapons. The model comes first because the rifle and the animator are both attached to it.
template <class Mind>
Mind& AddSoldier(Object& root, std::string_view kind) {
  Object& model = AddPerson(root, kind, tags::kEnemySoldier);
  AddRifle(root, model);
  auto& mind = root.Add<Mind>();
  mind.objectWithAnims = AddSoldierAnimator(model);
  mind.walkSpeed = 1.2f;
  mind.enemyMarker = AddMarker(root);
  return mind;
}

void AddGrenades(Object& root) {
  auto& arm = root.Add<GrenadeThrow>();
  arm.GrenadeObject = EnemyGrenadePrefab();
  // This point is about 0.56 m out from his axis and 1.9 m up, which is outside his own controller
  // of radius 0.35 and height 1.8.
  arm.shootPointObject =
      root.AddChild("ThrowPoint", {0.25f, 1.9f, 0.5f}, Euler(-35.0f, 0.0f, 0.0f));
}

Prefab Rifleman(std::string_view kind) {
  // The builder runs later than this function and holds only a view of the name. The text must
  // therefore outlive the prefab, as the string literals passed in this file do.
  return {"EnemySoldier", [kind](Object& root) {
            AddSoldier<EnemyAI>(root, kind);
            AddGrenades(root);
          }};
}

// He is marked as a suicide bomber twice, on the damage component and on the charge he wears. He
// keeps what AddSoldier gives him but gets no grenades to throw.
void BuildBomber(Object& root) {
  AddSoldier<EnemyAI>(root, "Bomber");
  root.Require<CharacterDamage>().isSuicideBomber = true;
  auto& vest = root.Add<GrenadeScript>();
  vest.isSuicideBomber = true;
  vest.power = kBlastPower;
  vest.radius = 6.0f;
  vest.explosion = ExplosionEffect(1.3f);
  vest.explosionSound = "Sounds/World/Explosion";
}

void BuildBazookaSoldier(Object& root) {
  auto& mind = AddSoldier<EnemyAINew>(root, "Bazooka");
  mind.bazookaEnemy = true;
  // This is the rocket seen on the model. The one that flies is built separately from
  // RocketPrefab.
  mind.bazookaTip = root.Part("Rocket");
  auto& launcher = root.Add<BazookaFire>();
  launcher.bulletPrefab = RocketPrefab();
  launcher.firePosition = root.AddChild("FirePosition", {0.12f, 1.52f, 0.95f});
}

Prefab CoverSoldierPrefab(std::string_view kind, ShooterType weapon) {
  return {"EnemyCoverSoldier", [kind, weapon](Object& root) {
            auto& mind = AddSoldier<EnemyAINew>(root, kind);
            // The list has to be filled before the switch below, which gets nothing but a number
            // to choose by.
            mind.multiWeapons = {root.Part("Smg"), root.Part("Shotgun"), root.Part("Pistol")};
            mind.SwitchAIWeapon(static_cast<int>(weapon));
            AddGrenades(root);
          }};
}

void BuildSentry(Object& root) {
  AddSoldier<EnemyAIMultiplayer>(root, "Rifleman2");
  AddGrenades(root);
}

}  // namespace

// Spawners pick by position, so inserting an entry would renumber all those after it. Entries 0
// and 4 are the same rifleman; 8 and 10 share a model but not a weapon.
std::vector<Prefab> EnemyTemplates() {
  return {Rifleman("Rifleman1"),
          Rifleman("Rifleman2"),
          Rifleman("Rifleman3"),
          {"EnemyBomber", BuildBomber},
          Rifleman("Rifleman1"),
          GunnerPrefab(),
          SniperPrefab(),
          {"EnemyBazooka", BuildBazookaSoldier},
          CoverSoldierPrefab("Cover1", ShooterType::smgShooter),
          CoverSoldierPrefab("Cover2", ShooterType::shotgunShooter),
          CoverSoldierPrefab("Cover1", ShooterType::pistolShooter)};
}

Prefab SentryPrefab() { return {"EnemySentry", BuildSentry}; }

// Unlike the others he is no prefab but is put straight into the scene, since he needs a place and
// a first waypoint from the level. He gets neither rifle nor grenades.
BossAI& BuildBoss(Vec3 position, AutoWayPoint& firstWayPoint, float hitPoints) {
  const BuildScope scope;
  Object& root = scene::Create("EnemyBossPrefab");
  Object& model = AddPerson(root, "Boss", tags::kEnemyBoss);
  // The damage component already exists, because AddPerson adds it.
  root.SetPosition(position).Require<CharacterDamage>().hitPoints = hitPoints;
  auto& boss = root.Add<BossAI>();
  boss.objectWithAnims = AddWalkerAnimator(model);
  // AddRifle, which makes the soldiers' shoot point, is not called for him, so his mind gets one
  // here at 1.65 m.
  boss.shootPointObject = root.AddChild("Eye", kUp * 1.65f);
  boss.firstWayPoint = firstWayPoint;
  return boss;
}

}  // namespace game

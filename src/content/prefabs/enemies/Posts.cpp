// The gunner and the sniper.
#include "content/prefabs/effects/MuzzleFlash.h"
#include "content/prefabs/enemies/Animators.h"
#include "content/prefabs/enemies/Body.h"
#include "content/prefabs/enemies/Enemies.h"
#include "enemies/damage/FadeOut.h"
#include "enemies/emplaced/EnemyGunnerAI.h"
#include "enemies/emplaced/EnemySniperAI.h"
#include "engine/render/Model.h"
#include "foundation/Tags.h"
#include "missions/hud/MapMarker.h"

namespace game {
namespace {

// What tells one post from another. `kind` names both the swivel object and the model under
// "People/"; the heights are metres above the root's origin.
struct Post {
  std::string_view kind;
  std::string_view tag;
  float standsBack;  ///< From the point about which he turns.
  float gunHeight;
  float barHeight;
};

// The mind sits on the swivel, and body, bulk, health bar and shoot point hang below it, so
// turning that one object turns them all. Any Mind will do that has the fields assigned here.
template <class Mind>
Mind& AddPost(Object& root, const Post& post) {
  root.SetLayer(layers::kEnemyBody).Add<MapMarker>();
  Object& swivel = root.AddChild(std::string(post.kind)).SetTag(post.tag);
  // With 0.8 the gunner circles the pivot as the swivel turns; with 0 the sniper turns on the
  // spot.
  Object& body = swivel.AddChild("Corpse", -kForward * post.standsBack);
  Object& model = body.AddChild("Person");
  model.Add<Model>(fmt::format("People/{}", post.kind));
  model.Add<FadeOut>();
  AddRagdoll(model);
  AddHeadTarget(model, swivel);

  // Nobody walks through him.
  Object& bulk = swivel.AddChild("Bulk", body.localPosition()).SetLayer(layers::kSoldier);
  bulk.Add<CapsuleCollider>(0.35f, 1.4f, kUp * 0.7f);

  auto& voice = swivel.Add<AudioSource>();
  voice.positioned = true;
  voice.minDistance = 20.0f;
  auto& mind = swivel.Add<Mind>();
  mind.shootPointObject = swivel.AddChild("ShootPoint", kUp * post.gunHeight);
  mind.muzzle = BuildMuzzleFlash(model.Part("Muzzle"), 1.0f);
  mind.healthBar = AddHealthBar(body, kUp * post.barHeight);
  // Placed relative to the body but then hung on the swivel, so that the bar does not depend on
  // what becomes of the body.
  mind.healthBar->object().SetParent(&swivel);
  mind.gunnerBody = body;
  mind.gunBody = model.Part("Gun");
  mind.dieSound = "Sounds/Enemies/Death2";
  return mind;
}

void BuildGunner(Object& root) {
  auto& gunner = AddPost<EnemyGunnerAI>(root, {"Gunner", tags::kEnemyGunner, 0.8f, 1.35f, 2.05f});
  gunner.animator = AddGunnerAnimator(root.Part("Person"));
  gunner.firesnd = "Sounds/Weapons/MachineGunLoop";
  // His firing sound is a loop, unlike the sniper's single shot, so the source that AddPost made
  // has to repeat it.
  gunner.object().Require<AudioSource>().loop = true;
  // He swings the gun about its tripod, which stands still.
  gunner.gunStandBody = root.Part("Tripod");
  // Under the root it is outside the swivel's tree and no longer follows its turns.
  gunner.gunStandBody->SetParent(&root);
  auto& gear = root.Add<GunnerGear>();
  gear.Gun = gunner.gunBody;
  gear.Tripod = gunner.gunStandBody;

  // Step holds each key until the next: full size for 0.05 s, then a fifth of it for 0.05 s, which
  // gives ten flashes a second.
  gunner.muzzle->Add<Animator>().AddState(
      Clip("Flicker", 0.1f, Wrap::Loop)
          .Scale("", {{{0.0f, kOne}, {0.05f, kOne * 0.2f}}, Ease::Step}));
}

void BuildSniper(Object& root) {
  auto& sniper = AddPost<EnemySniperAI>(root, {"Sniper", tags::kEnemySniper, 0.0f, 1.15f, 1.65f});
  sniper.animator = AddSniperAnimator(root.Part("Person"));
  sniper.firesnd = "Sounds/Weapons/SniperShot";
}

}  // namespace

Prefab GunnerPrefab() { return {"EnemyGunner", BuildGunner}; }
Prefab SniperPrefab() { return {"EnemySniper", BuildSniper}; }

}  // namespace game

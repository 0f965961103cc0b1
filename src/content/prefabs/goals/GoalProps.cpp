/*
 * Builds the things that missions turn on, from checkpoints, hostages and bombs to breakable props
 * and practice targets. A builder typically makes an object, gives it colliders, layers, tags and
 * visuals, hands these to the script that runs it, and returns that script for the caller to
 * finish wiring. Bombs and loose charges get the same blast from AddCharge. Heights are often
 * measured from a pivot that does not lie on the ground, so a change to a pivot offset moves
 * everything hung below it.
 */
#include "content/prefabs/goals/GoalProps.h"

#include "content/prefabs/effects/Explosions.h"
#include "content/prefabs/enemies/Body.h"
#include "content/prefabs/goals/Signs.h"
#include "enemies/damage/FadeOut.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Model.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "missions/bombs/BombScript.h"
#include "missions/bombs/TargetScript.h"
#include "missions/effects/Spinners.h"
#include "missions/hostages/HostageScript.h"
#include "missions/hud/MapMarker.h"
#include "missions/training/TargetAI.h"
#include "player/Sounds.h"
#include "player/explosions/GrenadeScript.h"
#include "player/explosions/Hit.h"

namespace game {
namespace {

using namespace kit;

constexpr Color kFriendBlue = Color::Hex(0x58B6F0);
/// Enemies aim at a hostage's pivot, so it lies in his chest.
constexpr float kHostagePivot = 0.8f;
/// How far below the ground a bomb's pivot lies. The defusing angle then suits a player who stands
/// from one to two metres away.
constexpr float kBombDepth = 0.26f;

// The "state" parameter drives the hostage one way: 1 takes him from Tied to StandUp, which passes
// into Run by itself, and 3 takes him from Run to Idle. No transition leads back.
Animator& AnimateHostage(Model& model) {
  auto& animator = model.object().Add<Animator>();
  auto& tied = animator.AddState("Tied", model.FindClip("Tied"));
  auto& rising = animator.AddState("StandUp", model.FindClip("StandUp"));
  auto& running = animator.AddState("Run", model.FindClip("Run"));
  tied.To(rising, {IfEquals("state", 1)}, 0.1f);
  // HostageStandup is called as the rising state ends. The callback may hold the animator by
  // reference, because it is stored in one of that animator's own states.
  rising.ThenTo(running, {}, 0.15f).onExit.Add(animator, [&animator] { HostageStandup(animator); });
  running.To(animator.AddState("Idle", model.FindClip("Idle")), {IfEquals("state", 3)}, 0.25f);
  return animator;
}

// The radius of 10 m is far wider than a rocket's 3.5 m. Power is not set here, so it keeps the
// script's default.
GrenadeScript& AddCharge(Object& object) {
  auto& charge = object.Add<GrenadeScript>();
  charge.isC4 = true;
  charge.radius = 10.0f;
  charge.explosion = ExplosionEffect(2.0f);
  charge.explosionSound = "Sounds/World/ExplosionLarge";
  return charge;
}

Text& AddBombClock(Object& parent) {
  Object& sign = parent.AddChild("Clock", kUp * 0.62f);
  sign.Add<Canvas>(Vec2{120.0f, 48.0f}, 0.004f).facesCamera = true;
  AddCard(sign, "Plate", Fill(), kNight.WithAlpha(0.85f));
  // The text starts out empty; BuildBomb passes it to the bomb's script as its timer.
  return AddText(sign, "Time", Fill(4), "", kNumber.Sized(36).Tinted(kDanger));
}

/// A loose copy of one piece, which tumbles and fades.
Prefab Debris(const MeshRenderer& piece) {
  // Mesh and materials are captured by value, so the builder does not need the piece itself, which
  // may be gone by the time the debris appears.
  return {"Debris", [mesh = piece.mesh, looks = piece.sharedMaterials()](Object& root) {
            // Under the enemies' collision rules this layer ignores people, the player's body and
            // rockets, so the chunks get in nobody's way.
            Object& chunk = root.AddChild("Chunk").SetLayer(layers::kCorpse);
            chunk.SetLocalScale(kOne * 0.55f).Add<MeshRenderer>(mesh, looks);
            chunk.Add<BoxCollider>(mesh->bounds.size());
            // A unit vector's height lies between -1 and 1. Adding up makes it 0 to 2, so a chunk
            // leaves at 0 to 8 m/s upwards and never starts downwards.
            chunk.Add<RigidBody>(20.0f).SetVelocity((random::OnUnitSphere() + kUp) * 4.0f);
            auto& fade = chunk.Add<FadeOut>();
            fade.bodyFadeTime = 1.5f;
            // The chunk begins to fade as soon as it is built, so the fade time is set first.
            fade.EnableFading();
          }};
}

}  // namespace

Checkpoint& BuildCheckpoint(Object& parent, Vec3 position, Checkpoint::CheckpointType type,
                            float radius) {
  Object& point = parent.AddChild("Checkpoint", position).SetLayer(layers::kIgnoreRays);
  point.Add<SphereCollider>(radius, kUp * 0.5f).SetTrigger();
  point.Add<MapMarker>(MapMarker::Kind::Goal);
  auto& checkpoint = point.Add<Checkpoint>();
  checkpoint.type = type;
  // The beacon gets the trigger's radius, so the ring shows how near the player has to come.
  checkpoint.marker = AddBeacon(point, radius);
  return checkpoint;
}

Checkpoint& BuildPickupPoint(Object& parent, Vec3 position, Checkpoint::CheckpointType type,
                             std::string_view model) {
  Checkpoint& point = BuildCheckpoint(parent, position, type, 1.0f);
  Object& prize = point.object().AddChild("Prize", kUp * 0.6f);
  prize.Add<Model>(model);
  prize.Add<Rotate>();
  // Parenting alone does not enter the prize here; the checkpoint keeps its own list.
  point.children.emplace_back(prize);
  return point;
}

HostageScript& BuildHostage(Object& parent, Vec3 position, float yaw, Vec3 safePoint) {
  Object& root = parent.AddChild("Hostage", position + kUp * kHostagePivot, Euler(0, yaw, 0));
  root.SetLayer(layers::kHead).SetTag(tags::kHostage).Add<SphereCollider>(2.2f).SetTrigger();
  root.Add<MapMarker>(MapMarker::Kind::Friend);
  auto& hostage = root.Add<HostageScript>();
  // Both capsules reach down to the ground from a pivot 0.8 m above it. Sitting: 0.8 - 0.15 - 0.65
  // = 0, with the top at 1.3 m. Standing: 0.8 + 0.1 - 0.9 = 0, with the top at 1.8 m. A change to
  // the pivot calls for new offsets.
  hostage.sittingCollider = root.Add<CapsuleCollider>(0.36f, 1.3f, kDown * 0.15f);
  hostage.standingCollider = root.Add<CapsuleCollider>(0.33f, 1.8f, kUp * 0.1f);
  hostage.agent = root.Add<NavAgent>();
  hostage.agent->baseOffset = kHostagePivot;
  hostage.agent->angularSpeed = 360.0f;
  // The agent starts switched off, so it does not steer him while he sits tied.
  hostage.agent->SetEnabled(false);
  hostage.speed = 5.0f;
  hostage.totalDiffuseTime = 3.0f;
  hostage.dieSound = "Sounds/Player/Death";
  // A child of the parent and not of the hostage, so that his goal stays put while he runs.
  hostage.target = parent.AddChild("Safe Point", safePoint);

  Object& body = root.AddChild("Body", kDown * kHostagePivot);
  // Varies the looks. Each hostage adds two children to the parent, himself and his safe point,
  // before this count is taken. In a parent that was empty the counts run 2, 4, 6, so the models
  // alternate: Hostage2, Hostage1, Hostage2. Other children shift the pattern.
  Model& model =
      body.Add<Model>(parent.childCount() % 4 < 2 ? "People/Hostage1" : "People/Hostage2");
  AddRagdoll(body);
  // A limb that sticks out must not pass for an enemy's.
  for (RigidBody* bone : body.GetAllInChildren<RigidBody>()) {
    // This has to follow AddRagdoll, which puts every bone on the enemies' layer and tags it as
    // flesh.
    bone->object().SetLayer(layers::kHead).SetTag(tags::kHostage);
  }
  hostage.animator = AnimateHostage(model);
  hostage.blindFoldObj = body.Part("Blindfold");
  hostage.fadeOut = body.Add<FadeOut>();

  hostage.slider = AddProgressBar(root, "Freeing hostage");
  // Hung on the blindfold, so the pin disappears when that object is switched off.
  AddPin(*hostage.blindFoldObj, 0.9f, kFriendBlue);
  hostage.healthSlider = AddFloatingBar(root, kUp * 1.3f, 0.9f);
  // The slider sits on a child called "Bar". Its parent is the holder with the canvas, so this
  // hides the whole sign.
  hostage.healthSlider->object().parent()->SetActive(false);
  return hostage;
}

BombScript& BuildBomb(Object& parent, Vec3 position, float yaw) {
  // The root lies 0.26 m underground, so the crate is raised by the same amount to stand on the
  // ground.
  Object& root = parent.AddChild("Bomb", position + kDown * kBombDepth, Euler(0, yaw, 0));
  root.SetLayer(layers::kIgnoreRays).Add<SphereCollider>(1.6f, kUp).SetTrigger();
  AddCharge(root);
  auto& beep = root.Add<AudioSource>("Sounds/World/Defuse");
  beep.loop = beep.playOnEnable = beep.positioned = true;
  beep.minDistance = 2.0f;
  beep.maxDistance = 25.0f;
  auto& bomb = root.Add<BombScript>();
  bomb.totalDiffuseTime = 4.0f;
  bomb.slider = AddProgressBar(root, "Diffusing");

  Object& crate = root.AddChild("Crate", kUp * kBombDepth).SetLayer(layers::kWorld);
  crate.SetTag(tags::kWood).Add<Model>("Props/Crate");
  // The height is read from the model, so the charge rests on the lid whatever crate is used. One
  // 0.8 m high would put it 0.26 + 0.8 = 1.06 m above the root.
  const Bounds box = crate.Require<Model>().bounds();
  const float top = box.size().y;
  crate.Add<BoxCollider>(Vec3{0.9f, top, 0.9f}, kUp * top * 0.5f);
  // An invisible post round the crate. Its radius of 0.7 m takes in the corners, which are about
  // 0.64 m from the middle.
  root.AddChild("Fence", kUp).SetLayer(layers::kBarrier).Add<CapsuleCollider>(0.7f, 3.0f);

  Object& charge = root.AddChild("Charge", kUp * (kBombDepth + top)).SetLayer(layers::kWorld);
  charge.SetTag(tags::kBomb).Add<Model>("Props/Bomb");
  charge.Add<BoxCollider>(Vec3{0.5f, 0.26f, 0.34f}, kUp * 0.13f);
  charge.Add<MapMarker>(MapMarker::Kind::Goal);
  bomb.timerText = AddBombClock(charge);
  bomb.redLight = charge.Part("Lamp");
  // The lamp shrinks from double to normal size in half a second and stays so until the loop
  // starts again.
  bomb.redLight->Add<Animator>().AddState(
      Clip("Blink", 1.0f, Wrap::Loop).Scale("", {{0.0f, kOne * 2.0f}, {0.5f, kOne}}));
  bomb.greenLightMat = Share(Material{.color = colors::kGreen, .shading = Shading::Unlit});
  return bomb;
}

Object& BuildLooseCharge(Object& parent) { return AddCharge(parent.AddChild("Charge")).object(); }

Object& BuildBreakable(Object& parent, Vec3 position, float yaw, std::string_view model) {
  Object& whole = parent.AddChild("Breakable", position, Euler(0, yaw, 0));
  for (const Handle<MeshRenderer>& piece : whole.Add<Model>(model).renderers()) {
    // Blasts pass over the world's layer. On this one the player cannot knock a piece off.
    Object& part = piece->object().SetLayer(layers::kReactiveProp).SetTag(tags::kWood);
    // The mesh's own centre is used because a piece's origin need not lie in its middle.
    part.Add<BoxCollider>(piece->mesh->bounds.size(), piece->mesh->bounds.center());
    // Each piece carries its own Hit and a debris prefab made from its own mesh, so the pieces
    // break off one by one.
    part.Add<Hit>().DestroyedObject = Debris(*piece);
  }
  return whole;
}

TargetScript& MakeProtected(Object& target, float hits, float height) {
  auto& script = target.Add<TargetScript>();
  script.maxHealth = hits;
  script.healthSlider = AddFloatingBar(target, kUp * height, 1.2f);
  return script;
}

TargetAI& BuildTrainingTarget(Vec3 position) {
  Object& root = scene::Create("Target", position);
  root.Add<Model>("Props/Target");
  Object& board = root.Part("Board").SetLayer(layers::kTarget).SetTag(tags::kMetal);
  board.Add<BoxCollider>(Vec3{0.7f, 1.25f, 0.1f}, kUp * 1.2f);
  board.Add<TargetDamage>();

  // The angles of a board that lies down. Up starts from them and Hit ends on them, so the board
  // does not jump between states.
  constexpr Vec3 kFlat{88.0f, 0.0f, 0.0f};
  auto& animator = board.SetLocalEulerAngles(kFlat).Add<Animator>();
  // This state has no clip, so the board keeps the flat angles set just above until "TargetUp" is
  // true.
  auto& down = animator.AddState("Down");
  // The board swings 8 degrees past upright by 0.28 s and settles back at 0.4 s.
  auto& up = animator.AddState(
      Clip("Up", 0.4f)
          .EulerAngles("",
                       {{{0.0f, kFlat}, {0.28f, kRight * -8.0f}, {0.4f, kZero}}, Ease::Smooth}));
  auto& hit = animator.AddState(
      Clip("Hit", 0.2f).EulerAngles("", {{{0.0f, kZero}, {0.2f, kFlat}}, Ease::Out}));
  down.To(up, {IfTrue("TargetUp")});
  up.To(hit, {IfTrue("isDead")});
  hit.To(up, {IfTrue("TargetUp")});
  // The position is copied because the parameter is gone when the callback runs. The sound comes
  // from where the target was built.
  up.onEnter.Add([position] { PlayEffectAt("Sounds/World/TargetUp", position); });
  hit.onEnter.Add([position] { PlayEffectAt("Sounds/World/TargetHit", position); });
  return root.Add<TargetAI>();
}

}  // namespace game

/*
 * Assembles the player from two separate scene roots: a rig root with the physics body below it,
 * and a view that carries the cameras and weapons. The body is built first because the scripts of
 * the view keep a link to it; links that need both sides are set at the end of BuildPlayer. The
 * PlayerRig that comes back refers to the finished parts, and ConnectHud later uses it to bind a
 * HUD's buttons to the input handlers and to hand its widgets to the player, weapon and desktop
 * scripts.
 */
#include "content/prefabs/player/PlayerRig.h"

#include "content/prefabs/player/Grenade.h"
#include "content/prefabs/player/PlayerSounds.h"
#include "content/prefabs/player/WeaponSlots.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/Audio.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraEffects.h"
#include "engine/render/Light.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"
#include "player/body/FPSRigidBodyWalker.h"
#include "player/camera/CameraKick.h"
#include "player/camera/HorizontalBob.h"
#include "player/camera/SmoothMouseLook.h"
#include "player/camera/VerticalBob.h"
#include "player/camera/WorldRecenter.h"
#include "player/character/FPSPlayer.h"
#include "player/character/HealthText.h"
#include "player/character/LeanColliderDamage.h"
#include "player/controls/DesktopControls.h"
#include "player/controls/InputControl.h"
#include "player/controls/PlayerMovement.h"
#include "player/look/CharacterMotor.h"
#include "player/look/FPSController.h"
#include "player/look/FPSInputController.h"
#include "player/weapons/GunSway.h"
#include "player/weapons/Ironsights.h"
#include "player/weapons/PlayerWeapons.h"

namespace game {

namespace {

constexpr float kHeight = 1.75f;
// Half of 1.75 plus a gap of 0.02 gives 0.895, so a shape of full height around this centre ends
// 0.02 above the rig's origin.
constexpr Vec3 kBodyCentre{0.0f, kHeight * 0.5f + 0.02f, 0.0f};
constexpr float kFieldOfView = 60.0f;
constexpr float kWeaponFieldOfView = 50.0f;
// What the walker treats as solid. BuildPlayer adds the reactive props to it for the player's own
// rays.
constexpr LayerMask kSolid = MaskOf(layers::kDefault, layers::kWorld, layers::kMovingPlatform,
                                    layers::kBarrier, layers::kExplosive, layers::kTarget);

template <class Part>
Part& AddPart(Object& object, Object& body) {
  // The link is set only once Add has returned, so a Part cannot rely on `playerObj` in its
  // constructor.
  Part& part = object.Add<Part>();
  part.playerObj = body;
  return part;
}

Prefab HealthReadout() {
  return {"Health Readout", [](Object& readout) {
            readout.Add<HealthText>();
            readout.AddChild("Shadow").Add<HealthText>();
          }};
}

Object& BuildBody(Object& root) {
  Object& body = root.AddChild("Player Body", kBodyCentre);
  body.SetTag(tags::kPlayer).SetLayer(layers::kPlayerBody);
  body.Add<CapsuleCollider>().friction = 1.2f;
  // Enemies read its width; as a solid its corners would catch on walls.
  body.Add<BoxCollider>(Vec3(0.7f, kHeight, 0.7f)).SetEnabled(false);
  // Without the freeze, contacts and friction would tip the capsule over.
  body.Add<RigidBody>(80.0f).SetFreezeRotation().interpolate = true;

  auto& walker = AddPart<FPSRigidBodyWalker>(body, body);
  walker.mainObj = root;
  walker.leanObj = body.AddChild("Lean Pivot", kUp * 0.45f);
  walker.clipMask = kSolid;
  // The capsule was added without a size, so the walker is told how far its height falls short of
  // 1.75. Require needs that collider to be on the body already.
  walker.playerHeightMod = kHeight - body.Require<CapsuleCollider>().height();
  walker.jumpSpeed = 1.3f;

  AddPart<InputControl>(body, body);
  AddPart<PlayerMovement>(body, body);
  AddPart<HorizontalBob>(body, body);
  AddPart<VerticalBob>(body, body);
  body.Add<WorldRecenter>().removePrefabRoot = false;

  auto& pose = AddPart<Ironsights>(body, body);
  pose.defaultFov = kFieldOfView;
  pose.sprintFov = kFieldOfView + 8.0f;
  // 60 - 50 = 10 degrees between the main and the weapon camera. Deriving it from the constants
  // that those two cameras start with keeps all three in step.
  pose.weaponCamFovDiff = kFieldOfView - kWeaponFieldOfView;
  pose.walkBob.horizontal = 0.06f;
  pose.walkBob.vertical = 0.04f;
  pose.walkBob.speed = 15.0f;
  pose.sprintBob = {0.08f, 0.1f, 0.06f, 0.04f, 0.04f, 21.0f};
  pose.sightsUpSnd = "Sounds/Weapons/Zoom";
  pose.sightsDownSnd = "Sounds/Weapons/Zoom";
  return body;
}

Object& BuildViewRig(Object& body) {
  // A root of its own, so the body's movement does not carry it through the hierarchy. It starts
  // at the same point as the body's centre, and FPSController gets the link to the body.
  Object& view = scene::Create("Player", kBodyCentre);
  view.SetLayer(layers::kViewRig);
  view.Add<CharacterController>(0.2f, kHeight - 0.04f).slopeLimit = 80.0f;
  view.Add<CharacterMotor>();
  view.Add<FPSInputController>();
  AddPart<FPSController>(view, body);
  return view;
}

/// A swing of the view one way and back; `rates` are pitch, yaw and roll.
void AddCameraClip(CameraKick& kick, std::string name, float seconds, Vec3 rates) {
  // For the landing's pitch, 0.3 over 0.45 s, the curve peaks at 0.3 after 0.11 s, swings to
  // -0.105 at 0.29 s and ends at 0. The zero at the end matters, as a clip that stopped on another
  // value would leave a rate behind in the kick.
  const auto swing = [seconds](float rate) {
    return Curve<float>(
        {{0.0f, 0.0f}, {seconds * 0.25f, rate}, {seconds * 0.65f, -0.35f * rate}, {seconds, 0.0f}},
        Ease::Smooth);
  };
  // The first clip creates the player and the later ones join it.
  kick.object().GetOrAdd<ClipPlayer>().Add(Clip(std::move(name), seconds)
                                               .Field(kick, kick.CameraPitchAmt, swing(rates.x))
                                               .Field(kick, kick.CameraYawAmt, swing(rates.y))
                                               .Field(kick, kick.CameraRollAmt, swing(rates.z)));
}

void AddCameraClips(CameraKick& kick) {
  AddCameraClip(kick, "CameraJump", 0.5f, {-0.12f, 0.0f, 0.04f});
  AddCameraClip(kick, "CameraLand", 0.45f, {0.3f, 0.0f, -0.08f});
  AddCameraClip(kick, "CameraSwitch", 0.8f, {0.06f, 0.0f, 0.06f});
  AddCameraClip(kick, "CameraMeleeSwingLeft", 0.8f, {0.1f, -0.25f, 0.25f});
  AddCameraClip(kick, "CameraMeleeSwingRight", 0.8f, {0.1f, 0.25f, -0.25f});
  // The three reloads from here on last as long as the `reloadTime` that MakeGun sets, 1.5 s for
  // pistols and 1.9 s for the other guns. If only one side changed, the swing would end before or
  // after the reload.
  AddCameraClip(kick, "CameraReloadPistol", 1.5f, {0.05f, 0.0f, -0.04f});
  AddCameraClip(kick, "CameraReloadMP5", 1.9f, {0.05f, -0.02f, 0.05f});
  AddCameraClip(kick, "CameraReloadAK47", 1.9f, {0.06f, 0.02f, 0.07f});
  AddCameraClip(kick, "CameraReloadSingle", 0.6f, {0.04f, 0.0f, 0.04f});
}

Camera& BuildMainCamera(Object& holder, Object& body) {
  Object& eye = holder.AddChild("Main Camera").SetTag(tags::kMainCamera);
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  // The held weapon is left to the weapon camera, which has its own field of view; here it would
  // be drawn a second time.
  camera.layers = ~MaskOf(layers::kHeldWeapon, layers::kRadar, layers::kInvisible);
  eye.Add<AudioListener>();
  eye.Add<MotionBlur>().SetEnabled(false);

  auto& kick = AddPart<CameraKick>(eye, body);
  // This is the view, so the holder must already hang below it when the camera is built.
  kick.viewRig = holder.parent();
  kick.camSmoothSpeed = 0.04f;
  kick.deadTimer1 = 4.0f;
  AddCameraClips(kick);
  // The viewpoints hang on the body rather than on the camera, so the look does not turn them.
  // 0.55 below a centre at 0.895 puts them 0.345 above the rig's origin.
  for (const Vec3& angles : {Vec3(-12, 20, 62), Vec3(-18, -25, -58), Vec3(-50, 10, 25)}) {
    kick.deathTransform.emplace_back(
        body.AddChild("Death Viewpoint", kDown * 0.55f, Euler(angles)));
  }

  // The outer edges of a knife's swing.
  eye.AddChild("KnifeLeftLimit", kZero, Euler(8.0f, -16.0f, 0.0f));
  eye.AddChild("KnifeRightLimit", kZero, Euler(8.0f, 16.0f, 0.0f));
  Object& upperBody = eye.AddChild("Lean Collider").SetLayer(layers::kPlayerLean);
  upperBody.Add<CapsuleCollider>(0.12f, 0.3f, kDown * 0.2f);
  upperBody.Add<LeanColliderDamage>().FPSPlayerComponent = body.Require<FPSPlayer>();
  return camera;
}

// Beside the main camera rather than below it, so that the sights stay on the crosshair in a kick.
Object& BuildWeaponCamera(Object& holder) {
  // A roll of 355 degrees is the same as one of -5.
  Object& lens = holder.AddChild("Weapon Camera", kZero, Euler(0.0f, 0.0f, 355.0f));
  Camera& camera = lens.Add<Camera>();
  camera.order = 1.0f;
  camera.layers = MaskOf(layers::kHeldWeapon);
  // Clearing only the depth keeps the main camera's picture and lets the weapon draw over it, so a
  // wall close by cannot cut into the gun.
  camera.clear = ClearMode::Depth;
  camera.fieldOfView = kWeaponFieldOfView;
  camera.nearPlane = 0.02f;
  camera.farPlane = 5.0f;
  camera.fog = false;
  return lens;
}

Object& BuildGogglesView(Object& holder) {
  Object& goggles = holder.AddChild("Night Vision").SetActive(false);
  Camera& camera = goggles.Add<Camera>();
  camera.order = 2.0f;
  // This camera draws no objects and clears nothing, so that the effect works on the picture that
  // the two cameras before it have left.
  camera.layers = 0;
  camera.clear = ClearMode::Nothing;
  goggles.Add<NightVision>().gain = 2.8f;
  return goggles;
}

Object& BuildWeaponLight(Object& eye) {
  Object& torch = eye.AddChild("Weapon Light", {0.15f, -0.15f, 0.0f}).SetActive(false);
  Light& beam = torch.Add<Light>(LightKind::Spot, Color::Hex(0xFFF1D6), 1.3f);
  beam.range = 38.0f;
  beam.spotAngle = 55.0f;
  return torch;
}

PlayerWeapons& BuildWeaponHolder(Object& cameraHolder, Object& body) {
  // A sibling of the camera holder, not a child: the weapon turns with the view, while GunSway
  // gets the camera holder as a link.
  Object& holder = cameraHolder.parent()->AddChild("Weapon Holder").SetLayer(layers::kHeldWeapon);
  AddPart<GunSway>(holder, body).cameraObj = cameraHolder;
  auto& weapons = AddPart<PlayerWeapons>(holder, body);
  weapons.firefx = holder.Add<AudioSource>();
  weapons.otherfx = holder.Add<AudioSource>();
  weapons.changesnd = "Sounds/Weapons/Zoom";
  weapons.fullSound = "Sounds/Weapons/Empty";
  weapons.weaponCamera = BuildWeaponCamera(cameraHolder);
  weapons.nightVision = BuildGogglesView(cameraHolder);
  weapons.nightTimer = 1.2f;
  weapons.GrenadeObject = GrenadePrefab();
  weapons.grenOrigin =
      cameraHolder.AddChild("Grenade Origin", {0.15f, 0.0f, 0.25f}, Euler(-9, 0, 0));
  weapons.grenadeTimer = 1.18f;
  // AddSlot copies `playerObj` from the inventory into each weapon, so AddPart must have set it by
  // now.
  BuildWeaponSlots(weapons);
  return weapons;
}

void Bind(Button* button, InputControl& controls, void (InputControl::*press)(),
          void (InputControl::*release)()) {
  // A HUD may leave a button out, and then there is nothing to bind.
  if (!button) return;
  button->onPress.Add(controls, press);
  button->onRelease.Add(controls, release);
}

}  // namespace

PlayerRig BuildPlayer(bool training) {
  const BuildScope scope;
  Object& root = scene::Create("Player Rig");
  Object& body = BuildBody(root);
  // Has to be on the body before the sounds and the main camera are built, because both look it up
  // with Require.
  auto& player = body.Add<FPSPlayer>();
  AddPlayerSoundsAndImpacts(body);

  Object& view = BuildViewRig(body);
  Object& cameraHolder = view.AddChild("Camera Holder").SetLayer(layers::kPlayer);
  AddPart<SmoothMouseLook>(cameraHolder, body);
  Camera& camera = BuildMainCamera(cameraHolder, body);
  PlayerWeapons& weapons = BuildWeaponHolder(cameraHolder, body);
  // CameraKick is made before the weapon holder exists, so this link waits until here.
  camera.object().Require<CameraKick>().weaponObj = weapons.object();
  auto& walker = body.Require<FPSRigidBodyWalker>();
  walker.CameraObj = cameraHolder;

  player.isTraining = training;
  player.weaponObj = weapons.object();
  player.mainCamTransform = camera.object();
  player.weaponCameraObj = weapons.weaponCamera;
  // Both roots are listed, since neither is a child of the other.
  player.children = {root, view};
  player.healthGuiObj = HealthReadout();
  player.rayMask = kSolid | MaskOf(layers::kReactiveProp);
  player.reticleAlpha = 0.85f;

  auto& desktop = AddPart<DesktopControls>(body, body);
  // Must be set before the return below, which dereferences it to fill the rig's own `touchLook`.
  desktop.touchLook = view.Require<FPSInputController>();
  return {.root = root,
          .body = body,
          .view = view,
          .cameraHolder = cameraHolder,
          .weaponHolder = weapons.object(),
          .weaponLight = BuildWeaponLight(camera.object()),
          .camera = camera,
          .player = player,
          .walker = walker,
          .controls = body.Require<InputControl>(),
          .look = view.Require<FPSController>(),
          .touchLook = *desktop.touchLook,
          .weapons = weapons,
          .desktop = desktop};
}

void ConnectHud(const PlayerRig& rig, const PlayerHud& hud) {
  InputControl& controls = rig.controls;
  Bind(hud.fire, controls, &InputControl::FireDown, &InputControl::FireUp);
  Bind(hud.zoom, controls, &InputControl::ZoomDown, &InputControl::ZoomUp);
  Bind(hud.jump, controls, &InputControl::JumpDown, &InputControl::JumpUp);
  Bind(hud.reload, controls, &InputControl::ReloadDown, &InputControl::ReloadUp);
  Bind(hud.switchWeapon, controls, &InputControl::SwitchDown, &InputControl::SwitchUp);
  // GrenadeThrow answers the press and GrenadeThrowDown the release, which their names do not
  // tell.
  Bind(hud.grenade, controls, &InputControl::GrenadeThrow, &InputControl::GrenadeThrowDown);
  Bind(hud.nightVision, controls, &InputControl::NightVisionYes, &InputControl::NightVisionNo);
  if (hud.equipArmor) hud.equipArmor->onClick.Add(rig.player, &FPSPlayer::EquipArmor);

  // From here on the widgets are passed on unchecked: one that the HUD leaves out arrives as null,
  // and the scripts that receive it have to allow for that.
  rig.desktop.fireButton = hud.fire;
  rig.desktop.zoomButton = hud.zoom;
  rig.desktop.pauseButton = hud.pause;
  rig.desktop.resumeButton = hud.resume;

  rig.weapons.shoot = hud.gunIcon;
  rig.weapons.knifeImg = hud.knifeIcon;
  rig.weapons.GrenadeLabel = hud.grenadeCount;
  rig.player.crosshairImage = hud.crosshair;
  rig.player.ArmorBar = hud.armorBar;
  rig.player.ArmorAmount = hud.armorCount;
  rig.player.ArmorMedalsPrice = hud.armorPrice;
  rig.player.armorAdButton = hud.armorAdButton;
  rig.player.medalGained = hud.medalGained;
}

}  // namespace game

/*
 * Fills the inventory with one inactive slot for each gun number, in rising order, so that a
 * slot's index equals its AllGuns value. A slot starts with a carry pivot and shared handling
 * values, and then becomes a gun, a blade, empty hands, or hands that hold a grenade or goggles.
 * Guns take their feel from a table of styles and their file names from NameOf. The clips that
 * come with a model get their sound cues before they are added to its player.
 */
#include "content/prefabs/player/WeaponSlots.h"

#include "content/prefabs/effects/MuzzleFlash.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/storage/Prefs.h"
#include "foundation/Layers.h"
#include "foundation/PrefKeys.h"
#include "menus/shop/GunSkinsContainer.h"
#include "player/weapons/PlayerWeapons.h"
#include "player/weapons/WeaponBehavior.h"

namespace game {

namespace {

constexpr LayerMask kShootable = MaskOf(
    layers::kDefault, layers::kReactiveProp, layers::kWorld, layers::kVehicle, layers::kEnemyBody,
    layers::kMovingPlatform, layers::kWater, layers::kExplosive, layers::kHead, layers::kTarget);

enum class Kind { Pistol, Automatic, Shotgun, Sniper };

/// How a gun looks, sounds and handles; what it does to a target is in the weapon table.
struct GunStyle {
  AllGuns gun;
  Kind kind;
  const char* shot;
  float kick;
  float flashSize;
  float zoomFOV;
};

constexpr GunStyle kGuns[] = {
    {AllGuns::M1911, Kind::Pistol, "PistolShot", 3.2f, 0.20f, 50.0f},
    {AllGuns::M1911S, Kind::Pistol, "SilencedShot", 2.2f, 0.06f, 48.0f},
    {AllGuns::Mp5, Kind::Automatic, "SmgShot", 1.1f, 0.22f, 46.0f},
    {AllGuns::AK47, Kind::Automatic, "RifleShot", 1.8f, 0.32f, 44.0f},
    {AllGuns::AK47_2, Kind::Automatic, "RifleShot", 1.4f, 0.34f, 42.0f},
    {AllGuns::M4, Kind::Automatic, "CarbineShot", 1.3f, 0.28f, 40.0f},
    {AllGuns::M4_3, Kind::Automatic, "CarbineShot", 1.0f, 0.28f, 36.0f},
    {AllGuns::Shotgun, Kind::Shotgun, "ShotgunShot", 9.0f, 0.42f, 50.0f},
    {AllGuns::Shotgun_1, Kind::Shotgun, "ShotgunShot", 6.0f, 0.40f, 50.0f},
    {AllGuns::Sniper, Kind::Sniper, "SniperShot", 7.0f, 0.38f, 25.0f},
    {AllGuns::Sniper_1, Kind::Sniper, "SniperShot", 4.5f, 0.36f, 25.0f},
    {AllGuns::Sniper_2, Kind::Sniper, "SniperShot", 8.0f, 0.44f, 25.0f},
};

/// The slots that no shop or mission hands out borrow the looks of a sister gun.
const GunStyle& StyleOf(AllGuns gun) {
  // AK47_1 borrows from the AK47, and a gun without a row falls back to the M4. The M4's row must
  // therefore stay in the table, or this would call itself without end.
  if (gun == AllGuns::AK47_1) gun = AllGuns::AK47;
  const auto style = std::ranges::find(kGuns, gun, &GunStyle::gun);
  return style != std::end(kGuns) ? *style : StyleOf(AllGuns::M4);
}

Sound WeaponSound(std::string_view name) { return fmt::format("Sounds/Weapons/{}", name); }

Clip SprintCarry(std::string name, Vec3 position, Vec3 angles) {
  constexpr float kLength = 0.6f;
  // Hold keeps the last pose, so the weapon stays in its sprint carry after the 0.6 s are over.
  Clip clip(std::move(name), kLength, Wrap::Hold);
  clip.Position("Carry", Curve<Vec3>({{0.0f, kZero}, {kLength, position}}, Ease::Smooth));
  clip.Rotation("Carry",
                Curve<Quat>({{0.0f, kNoRotation}, {kLength, Euler(angles)}}, Ease::Smooth));
  return clip;
}

/// The same motion several times over.
Clip Repeated(const Clip& once, int times) {
  Clip clip = once;
  clip.length *= times;
  const auto extend = [&](auto& tracks) {
    for (auto& track : tracks) {
      // A copy, because the loop appends to the same list: walking the live one would invalidate
      // its iterators.
      const auto keys = track.curve.keys;
      for (int round = 1; round < times; ++round) {
        // `once` still has the single length, whereas `clip.length` is already multiplied. For a
        // clip of 0.5 s played three times, a key at 0.2 returns at 0.7 and 1.2.
        for (const auto& key : keys)
          track.curve.keys.push_back({key.time + round * once.length, key.value});
      }
    }
  };
  extend(clip.positions);
  extend(clip.rotations);
  extend(clip.scales);
  return clip;
}

/// A model's clip with the sounds of the handwork that it shows.
Clip Fitted(Clip clip, WeaponBehavior& weapon, std::string_view model) {
  // The callback runs after this function has returned and keeps only a view of the sound's name,
  // so cues must be given string literals. The clip is captured by reference, so a cue lands on
  // whatever `clip` holds at that moment.
  const auto cue = [&](float time, std::string_view sound) {
    clip.At(time, weapon,
            [&weapon, sound] { PlayEffectAt(WeaponSound(sound), weapon.object().position()); });
  };
  if (model == "Shotgun" && clip.name == "Reload") {
    // The clip loads a single shell.
    constexpr int kShells = 3;
    // Read before the repeat, which triples the length. With 0.6 s for a shell, the cues fall at
    // 0.24, 0.84 and 1.44 s. They are added after the repeat because Repeated multiplies the
    // curves alone.
    const float each = clip.length;
    clip = Repeated(clip, kShells);
    for (int shell = 0; shell < kShells; ++shell) cue((shell + 0.4f) * each, "ReloadShell");
  } else if (clip.name == "Fire") {
    // Names are compared in full, so Shotgun_1 and Sniper_1 get no cue here.
    if (model == "Shotgun") cue(0.3f, "Pump");
    if (model == "Sniper" || model == "Sniper_2") cue(0.4f, "Bolt");
  } else if (clip.name == "Pull") {
    cue(0.15f, "GrenadePin");
  }
  return clip;
}

WeaponBehavior& AddSlot(PlayerWeapons& inventory, AllGuns gun) {
  Object& slot = inventory.object().AddChild(NameOf(gun)).SetActive(false);
  inventory.weaponOrder.emplace_back(slot);
  // The sprint clips move this pivot and the model hangs below it, so a carry pose adds to the
  // model's own clips instead of competing with them.
  slot.AddChild("Carry");
  ClipPlayer& carry = slot.Add<ClipPlayer>();
  carry.Add(SprintCarry("RifleSprinting", {0.14f, 0.02f, 0.04f}, {12.0f, -30.0f, 8.0f}));
  carry.Add(SprintCarry("PistolSprinting", {0.0f, -0.2f, -0.04f}, {-25.0f, 0.0f, 0.0f}));

  auto& weapon = slot.Add<WeaponBehavior>();
  weapon.playerObj = inventory.playerObj;
  weapon.bulletMask = kShootable;
  weapon.weaponUnzoomPosition = kZero;
  weapon.weaponSprintPosition = kZero;
  weapon.walkBobAmount = {1.0f, 1.0f};
  weapon.sprintBobAmount = {0.6f, 0.6f};
  weapon.swayAmountUnzoomed = 0.6f;
  weapon.swayAmountZoomed = 0.25f;
  weapon.readyTime = 0.45f;
  weapon.readySnd = WeaponSound("Draw");
  weapon.noammoSnd = WeaponSound("Empty");
  return weapon;
}

Model& AddModel(WeaponBehavior& weapon, std::string_view name) {
  Object& mesh = weapon.object().Part("Carry").AddChild("Model");
  weapon.weaponMesh = mesh;
  Model& model = mesh.Add<Model>(fmt::format("Weapons/{}", name));
  for (const Handle<MeshRenderer>& part : model.renderers()) part->castsShadow = false;
  ClipPlayer& clips = mesh.Add<ClipPlayer>();
  for (const SharedClip& clip : model.clips()) clips.Add(Fitted(*clip, weapon, name));
  // Done once the model has its parts, so that the whole tree is on the layer that the weapon
  // camera draws and the main camera leaves out.
  mesh.SetLayerInTree(layers::kHeldWeapon);
  return model;
}

/// Weapons that the shop sells can wear a skin.
void AddSkins(const Model& model, const std::string& name) {
  const std::optional<AdRewardType> skin = Parse<AdRewardType>(name);
  // A name that AdRewardType does not know gets no skin. The range check relies on the guns
  // forming one unbroken run in that enum, from M1911 to Sniper_2.
  if (!skin || *skin < AdRewardType::M1911 || *skin > AdRewardType::Sniper_2) return;
  auto& skins = model.object().Add<GunSkinsContainer>();
  skins.thisReward = *skin;
  for (const Handle<MeshRenderer>& part : model.renderers()) {
    // The three lists run in step, with one entry per renderer, so an index means the same part in
    // each. All parts share one skin texture.
    skins.gunMaterials.push_back(part);
    skins.defaultTextures.push_back(part->material().texture);
    skins.customTextures.emplace_back("Weapons/" + name + "_skin");
  }
}

Prefab DroppedGun(const std::string& name) {
  // The name is captured by copy, since MakeGun's local string is gone by the time a gun is
  // dropped.
  return {"Dropped Weapon", [name](Object& gun) {
            gun.SetLayer(layers::kReactiveProp).Add<Model>("Weapons/World/" + name);
            gun.Add<BoxCollider>(Vec3(0.08f, 0.2f, 0.6f));
            gun.Add<RigidBody>(1.5f).angularDrag = 1.5f;
          }};
}

void AddMuzzle(WeaponBehavior& weapon, float flashSize) {
  Object& muzzle = weapon.weaponMesh->Part("Muzzle");
  weapon.muzzleFlash = BuildMuzzleFlash(muzzle, flashSize);
  // A silenced gun keeps its flash but gets no light. `silentShots` must be set before this call,
  // as MakeGun does.
  if (weapon.silentShots) return;
  // Dim, as a shot turns the light up eightfold.
  weapon.muzzleLightObj = muzzle.AddChild("Muzzle Light");
  weapon.muzzleLightObj->Add<Light>(colors::kFlame.Scaled(0.12f), 6.0f, 0.0f);
  weapon.muzzleLightDelay = 0.02f;
  weapon.muzzleLightReduction = 200.0f;
}

void MakeGun(WeaponBehavior& weapon, const GunStyle& style) {
  // The name follows the style's gun, not the slot's: the slot of AK47_1 loads the model, skin and
  // dropped gun of the AK47.
  const std::string name = NameOf(style.gun);
  const Model& model = AddModel(weapon, name);
  AddSkins(model, name);
  weapon.weaponDropObj = DroppedGun(name);
  // Moving the weapon by the opposite of the sight's offset brings the sight to the centre: a
  // sight at (0, 0.1, 0.3) gives (0, -0.1, -0.3).
  weapon.weaponZoomPosition = -weapon.weaponMesh->Part("Sight").localPosition();
  weapon.zoomFOV = style.zoomFOV;
  weapon.bulletsLeft = weapon.maxAmmo;
  weapon.kickUp = style.kick;
  weapon.kickSide = style.kick * 0.35f;
  weapon.kickBackAmtZoom = -0.008f;
  weapon.force = 12;
  weapon.fireSnd = WeaponSound(style.shot);
  // The Shotgun is left out because its reload clip already carries a sound for each shell.
  if (style.gun != AllGuns::Shotgun) weapon.reloadSnd = WeaponSound("Reload");
  weapon.silentShots = style.gun == AllGuns::M1911S;
  weapon.PistolSprintAnim = style.kind == Kind::Pistol;
  weapon.projectileCount = style.kind == Kind::Shotgun ? 6 : 1;
  weapon.targetWidth = style.kind == Kind::Shotgun ? 1.2f : 0.7f;
  weapon.reloadTime = style.kind == Kind::Pistol ? 1.5f : 1.9f;
  AddMuzzle(weapon, style.flashSize);
  // The clip's speed is fitted to the reload: 2.85 s of motion in 1.9 s plays 1.5 times as fast.
  // For the Shotgun the length is that of all three shells. A model without this clip keeps the
  // default speed.
  if (const auto* reload = weapon.weaponMesh->Require<ClipPlayer>().Find("Reload")) {
    weapon.reloadAnimSpeed = reload->length() / weapon.reloadTime;
  }
}

void MakeKnife(WeaponBehavior& weapon) {
  AddModel(weapon, "Knife");
  weapon.meleeSwingDelay = 0.16f;
  weapon.fireRate = 0.55f;
  weapon.range = 2.0f;
  weapon.silentShots = true;
  weapon.PistolSprintAnim = true;
  weapon.droppable = weapon.addsToTotalWeaps = false;
  weapon.bulletsPerClip = weapon.bulletsToReload = weapon.bulletsLeft = 1;
  weapon.ammo = weapon.maxAmmo = 0;
  weapon.fireSnd = WeaponSound("KnifeSwing");
}

void MakeEmptyHands(WeaponBehavior& weapon) {
  weapon.unarmed = true;
  weapon.showAimingCrosshair = weapon.droppable = weapon.addsToTotalWeaps = false;
  weapon.bulletsPerClip = weapon.ammo = weapon.maxAmmo = 0;
}

Object& MakeActionHands(WeaponBehavior& weapon, std::string_view model) {
  MakeEmptyHands(weapon);
  // Set for the goggles as well as the grenade. BuildWeaponSlots reads this flag to grant both
  // slots from the start.
  weapon.isGrenade = true;
  return AddModel(weapon, model).object();
}

}  // namespace

void BuildWeaponSlots(PlayerWeapons& inventory) {
  for (int index = 0; index < kGunCount; ++index) {
    const auto gun = static_cast<AllGuns>(index);
    WeaponBehavior& weapon = AddSlot(inventory, gun);
    // The special slots are sorted out before any gun is styled; in the last branch StyleOf would
    // give them the looks of an M4.
    if (index == PlayerWeapons::kUnarmedSlot) {
      MakeEmptyHands(weapon);
    } else if (index == PlayerWeapons::kGrenadeSlot) {
      inventory.grenadePlayer = MakeActionHands(weapon, "GrenadeHands");
    } else if (index == PlayerWeapons::kGogglesSlot) {
      inventory.nightPlayer = MakeActionHands(weapon, "GogglesHands");
      // The goggles are a part of the hands' model, so they can be found only after the line above
      // has built it.
      inventory.Goggle = inventory.nightPlayer->FindInTree("Goggle");
    } else if (gun == AllGuns::Knife || gun == AllGuns::Katana) {
      MakeKnife(weapon);
    } else {
      MakeGun(weapon, StyleOf(gun));
    }
    // The rifle that the first night mission hides is selected without ever being granted.
    weapon.haveWeapon = weapon.isGrenade || gun == AllGuns::Knife || gun == AllGuns::Sniper_2;
  }
}

}  // namespace game

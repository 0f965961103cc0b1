/*
 * Builds the supplies that a player collects. Most start as a marked object in a pulsing ring, on
 * a layer that rays ignore, and then gain a model, a trigger sphere and a script that holds what
 * is given. The supply beside a post goes without ring, marker and trigger. Each public builder
 * returns the script, so that the caller can still adjust it.
 */
#include "content/prefabs/player/Pickups.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/render/Billboard.h"
#include "engine/render/Model.h"
#include "foundation/Layers.h"
#include "missions/hud/MapMarker.h"
#include "player/pickups/AmmoPickup.h"
#include "player/pickups/MedicBoxScript.h"
#include "player/pickups/TertiaryWeaponPickup.h"

namespace game {

namespace {

constexpr Color kMedicalGreen = Color::Hex(0x6BE08A);
constexpr Color kAmber = Color::Hex(0xFFB638);
constexpr float kBoxReach = 0.9f;

/// An object in a pulsing ring of light, which tells it from the scenery.
Object& BuildSupply(Object& parent, std::string name, Vec3 position, float yaw, Color color) {
  Object& supply = parent.AddChild(std::move(name), position, Euler(0.0f, yaw, 0.0f));
  supply.SetLayer(layers::kIgnoreRays);
  supply.Add<MapMarker>(MapMarker::Kind::Supply);

  auto& ring = supply.AddChild("Ring", kUp * 0.06f).Add<Decal>("Effects/Ring", 1.7f);
  ring.shading = Shading::Unlit;
  ring.color = color;
  ClipPlayer& clips = supply.Add<ClipPlayer>();
  // Ping-pong runs the curve forth and back, so a full pulse from half to full alpha and down
  // again takes 1.8 s.
  clips.Add(
      Clip("Pulse", 0.9f, Wrap::PingPong)
          .Field(ring, ring.color.a, Curve<float>({{0.0f, 0.5f}, {0.9f, 1.0f}}, Ease::Smooth)));
  clips.playOnEnable = true;
  return supply;
}

void AddReach(Object& supply) { supply.Add<SphereCollider>(kBoxReach, kUp * 0.5f).SetTrigger(); }

AmmoPickup& AddAmmo(Object& supply) {
  auto& pickup = supply.Add<AmmoPickup>();
  pickup.notifyText = "Ammo Picked";
  pickup.pickupSound = "Sounds/Player/Pickup";
  return pickup;
}

}  // namespace

MedicBoxScript& BuildMedicBox(Object& parent, Vec3 position, float yaw) {
  Object& box = BuildSupply(parent, "Medic Box", position, yaw, kMedicalGreen);
  box.AddChild("Model").Add<Model>("Props/MedicalBox");
  AddReach(box);
  auto& script = box.Add<MedicBoxScript>();
  script.healthToAdd = 75.0f;
  script.pickupSound = "Sounds/Player/Heal";
  return script;
}

AmmoPickup& BuildAmmoBox(Object& parent, Vec3 position, float yaw, bool grenades) {
  Object& box = BuildSupply(parent, "Ammo Box", position, yaw, kAmber);
  box.AddChild("Model").Add<Model>(grenades ? "Props/GrenadeBox" : "Props/AmmoBox");
  AddReach(box);
  AmmoPickup& pickup = AddAmmo(box);
  pickup.ammoToAdd = 150;
  pickup.giveGrenade = grenades;
  return pickup;
}

// The box stands 0.8 behind the post and gets no trigger, since the player cannot walk over to it.
AmmoPickup& BuildPostSupply(Object& parent, Vec3 post) {
  Object& box = parent.AddChild("Post Supply", post - kForward * 0.8f);
  box.Add<Model>("Props/AmmoBox");
  AmmoPickup& pickup = AddAmmo(box);
  pickup.thisPower = AmmoPickup::Ammo::atHand;
  pickup.ammoToAdd = 150;
  return pickup;
}

AmmoPickup& BuildAmmoItem(Object& parent, Vec3 position) {
  Object& spot = BuildSupply(parent, "Ammo Item", position, 0.0f, kAmber);
  spot.AddChild("Model").SetLocalScale(kOne * 0.6f).Add<Model>("Props/AmmoBox");
  // Its reach is measured from the middle of the player, so it is lifted and its looks lowered.
  constexpr Vec3 kWaist{0.0f, 0.8f, 0.0f};
  spot.SetLocalPosition(position + kWaist);
  // Lowering each child by what the root gained keeps the looks in place: the ring goes from 0.06
  // to -0.74 below a root raised by 0.8, which is 0.06 again. The model has to be added before
  // this loop, or it would stay up in the air.
  for (Object* part : spot.children()) part->SetLocalPosition(part->localPosition() - kWaist);
  AmmoPickup& pickup = AddAmmo(spot);
  pickup.thisPower = AmmoPickup::Ammo::powerUp;
  pickup.removeOnUse = true;
  return pickup;
}

TertiaryWeaponPickup& BuildRiflePickup(Object& parent, Vec3 position) {
  Object& spot = BuildSupply(parent, "Rifle Pickup", position, 0.0f, kAmber);
  AddReach(spot);
  Object& rifle = spot.AddChild("Rifle", kUp * 1.0f).SetLocalScale(kOne * 1.3f);
  rifle.Add<Model>("Weapons/World/Sniper_2");
  ClipPlayer& clips = rifle.Add<ClipPlayer>();
  // Only the yaw differs between the two keys, by a full circle, so the loop closes without a
  // jump. The clip turns the child alone; the ring and the reach on the root stay still.
  clips.Add(Clip("Turn", 5.0f, Wrap::Loop)
                .EulerAngles("", {{0.0f, {-15.0f, 0.0f, 0.0f}}, {5.0f, {-15.0f, 360.0f, 0.0f}}}));
  clips.playOnEnable = true;
  auto& pickup = spot.Add<TertiaryWeaponPickup>();
  pickup.pickupSound = "Sounds/Player/Pickup";
  return pickup;
}

}  // namespace game

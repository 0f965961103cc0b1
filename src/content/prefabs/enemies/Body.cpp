/*
 * Gives a person's model its physical side: bone colliders, bodies and joints, a target for head
 * shots, and a floating health bar. AddRagdoll works outward from the pelvis, because each joint
 * needs the body of the bone it hangs from: first the chest, then the skull, then both sides.
 * Bones are looked up by name, so a model has to use the Bip01 names found here.
 */
#include "content/prefabs/enemies/Body.h"

#include "enemies/damage/CharacterDamageHead.h"
#include "enemies/damage/HealthBar.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollJoint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Frame.h"
#include "engine/ui/graphics/Image.h"
#include "foundation/Layers.h"
#include "foundation/Tags.h"

namespace game {
namespace {

using Limits = RagdollJoint::Limits;

// From the head bone to the middle of the skull. The ragdoll's sphere and the head target share
// it, which keeps the two concentric.
constexpr Vec3 kSkull{0.0f, 0.12f, 0.01f};

RigidBody& AddBone(Object& bone, float mass) {
  bone.SetLayer(layers::kEnemyBody).SetTag(tags::kFlesh);
  RigidBody& body = bone.Add<RigidBody>(mass).SetKinematic();
  body.drag = 0.3f;
  body.angularDrag = 3.0f;
  return body;
}

RigidBody& AddBone(Object& bone, float mass, RigidBody& parent, Limits limits) {
  RigidBody& body = AddBone(bone, mass);
  bone.Add<RagdollJoint>(parent, limits);
  return body;
}

/// Limits are given for the right side, and mirrored for the left.
RigidBody& AddLimb(Object& bone, float mass, float radius, float length, RigidBody& parent,
                   Limits limits, bool left) {
  // Mirroring reverses y and z, so low and high trade places as well as signs; otherwise low would
  // end up above high. An upper arm's z range of -40 to 95 becomes -95 to 40, while x is the same
  // on both sides.
  if (left) {
    limits = {{limits.low.x, -limits.high.y, -limits.high.z},
              {limits.high.x, -limits.low.y, -limits.low.z}};
  }
  // The capsule is centred halfway down the limb and half a radius longer at either end. A thigh
  // of 0.42 with radius 0.1 gets a height of 0.52.
  bone.Add<CapsuleCollider>(radius, length + radius, kDown * (0.5f * length));
  return AddBone(bone, mass, parent, limits);
}

void AddSide(Object& model, bool left, RigidBody& pelvis, RigidBody& chest) {
  const auto bone = [&](std::string_view name) -> Object& {
    return model.Part(fmt::format("Bip01_{}_{}", left ? "L" : "R", name));
  };
  RigidBody& thigh =
      AddLimb(bone("Thigh"), 9.0f, 0.1f, 0.42f, pelvis, {{-95, -25, -10}, {20, 25, 35}}, left);
  AddLimb(bone("Calf"), 5.0f, 0.08f, 0.46f, thigh, {{0, -5, -3}, {125, 5, 3}}, left);
  RigidBody& arm =
      AddLimb(bone("UpperArm"), 3.0f, 0.07f, 0.29f, chest, {{-140, -70, -40}, {50, 70, 95}}, left);
  AddLimb(bone("Forearm"), 2.5f, 0.06f, 0.34f, arm, {{-135, -30, -15}, {0, 30, 15}}, left);
}

}  // namespace

void AddRagdoll(Object& model) {
  Object& hips = model.Part("Bip01_Pelvis");
  hips.Add<BoxCollider>(Vec3(0.36f, 0.36f, 0.25f), kUp * 0.07f);
  RigidBody& pelvis = AddBone(hips, 16.0f);

  Object& skull = model.Part("Bip01_Head");
  // The chest is whichever bone carries the head, so the head bone must have a parent.
  Object& ribs = *skull.parent();
  ribs.Add<BoxCollider>(Vec3(0.4f, 0.34f, 0.28f), kUp * 0.11f);
  RigidBody& chest = AddBone(ribs, 20.0f, pelvis, {{-20, -35, -20}, {45, 35, 20}});
  skull.Add<SphereCollider>(0.125f, kSkull);
  AddBone(skull, 5.0f, chest, {{-35, -55, -30}, {40, 55, 30}});

  AddSide(model, true, pelvis, chest);
  AddSide(model, false, pelvis, chest);
}

void AddHeadTarget(Object& model, Object& root) {
  // Larger than the skull's own collider, so that a shot meets it first.
  Object& head = model.Part("Bip01_Head").AddChild("Head", kSkull);
  head.SetLayer(layers::kHead).SetTag(tags::kFlesh).Add<SphereCollider>(0.16f);
  head.Add<CharacterDamageHead>().root = root;
}

HealthBar& AddHealthBar(Object& parent, Vec3 position, float width) {
  constexpr Vec2 kSize{100.0f, 12.0f};
  constexpr Vec2 kRim{2.0f, 2.0f};
  Object& holder = parent.AddChild("HealthBar", position).SetLayer(layers::kDefault);
  // The canvas is laid out in its own units and scaled to metres: 0.8 m over 100 units makes the
  // 12 units of height about 0.1 m.
  holder.Add<Canvas>(kSize, width / kSize.x).facesCamera = true;
  holder.AddChild("Back").Add<Image>(Sprite(), colors::kBlack.WithAlpha(0.65f));
  Object& fill = holder.AddChild("Fill");
  // Two units are left free on every edge, where the dark back shows as a rim.
  fill.Add<Frame>().SetOffsets(kRim, -kRim);
  auto& bar = holder.Add<HealthBar>();
  bar.healthBarImage = fill.Add<Image>(Sprite(), colors::kYellow);
  holder.SetActive(false);
  return bar;
}

}  // namespace game

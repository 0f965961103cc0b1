/*
 * Lays out the nodes of a person and turns a Stance into a Pose. Hold and Swing record wrists in
 * the figure's space, measured from Chest(), so a later change to the trunk does not carry them
 * along. Solve then places the trunk and bends arms and legs to meet the wrists and ankles. Nodes
 * are addressed by their Bone number, which ties AddSkeleton's order to that enum.
 */
#include "bake/people/Skeleton.h"

namespace bake::people {
namespace {

constexpr float kUpperArmLength = 29.0f;
constexpr float kForearmLength = 27.0f;
constexpr float kThighLength = 42.0f;
constexpr float kCalfLength = 41.0f;
constexpr float kWaistRise = 12.0f;
constexpr float kChestRise = 18.0f;

Vec3 ShoulderFromChest(int side) { return {21.0f * Outward(side), 19.0f, 0.0f}; }

/// The right wrist, seen from the weapon.
Frame GripWrist() { return {{2.5f, -9.0f, -9.0f}, Euler(-100.0f, 0.0f, 0.0f)}; }

Frame Waist(const Stance& stance) {
  return {stance.pelvis + Euler(stance.hips) * kUp * kWaistRise,
          Euler((stance.hips + stance.chest) / 2.0f)};
}

/// Bends the two bones from `upper` down, so that the third lands on `end` and the joint between
/// them points towards `pole`. `front` is 1 where the joint is on the limb's front, as a knee is.
void Reach(const Figure& figure, Pose& pose, int upper, const Frame& end, Vec3 pole, float front) {
  const float first = Distance(figure.nodes[upper].position, figure.nodes[upper + 1].position);
  const float second = Distance(figure.nodes[upper + 1].position, figure.nodes[upper + 2].position);
  const Vec3 root = pose[upper].position;
  const Vec3 along = Normalized(end.position - root);
  // Stops just short of a straight limb, which keeps the square root below real and the bend
  // defined. An arm of 29 + 27 spans at most 55.95; a target further off is pointed at, not
  // reached.
  const float span = Clamp(Distance(end.position, root), 5.0f, first + second - 0.05f);
  // The law of cosines gives the joint's distance along the line. For an arm spanning 40 it is
  // (841 - 729 + 1600) / 80 = 21.4, which puts the elbow about 19.6 off the line.
  const float toJoint = (first * first - second * second + span * span) / (2.0f * span);
  const Vec3 out = Normalized(ProjectOnPlane(pole, along));
  const Vec3 joint = root + along * toJoint + out * std::sqrt(first * first - toJoint * toJoint);
  const Vec3 tip = root + along * span;
  // An elbow points backwards and a knee forwards. `front` cancels that difference, so the front
  // of the bones faces forward in both.
  const Vec3 hinge = Cross(out, along) * front;
  const auto hanging = [&](Vec3 from, Vec3 to) {
    const Vec3 up = Normalized(from - to);
    return Frame{from, LookRotation(Cross(hinge, up), up)};
  };
  pose[upper] = hanging(root, joint);
  pose[upper + 1] = hanging(joint, tip);
  figure.Place(pose, upper + 2, {tip, end.rotation});
}

}  // namespace

Frame Stance::Chest() const { return {Waist(*this).At(kUp * kChestRise), Euler(chest)}; }

void Stance::Hold(const Frame& weapon, Vec3 support) {
  wrists[kRightSide] = weapon * GripWrist();
  const Quat palmUp = Euler(-108.0f, 28.0f, 0.0f) * Euler(0.0f, -70.0f, 0.0f);
  wrists[kLeftSide] = weapon * Frame{support + Vec3(-4.5f, -4.5f, -7.0f), palmUp};
}

void Stance::Swing(int side, float shoulder, float elbow, float spread) {
  const Quat upper = Euler(-shoulder, 0.0f, spread * Outward(side));
  const Quat lower = upper * Euler(-elbow, 0.0f, 0.0f);
  // With shoulder 90, elbow 0 and spread 0 the arm points straight ahead, and the wrist is 56 in
  // front of the shoulder. The elbow's place is not kept; Solve finds it again.
  const Vec3 reach = upper * kDown * kUpperArmLength + lower * kDown * kForearmLength;
  wrists[side] = Chest() * Frame{ShoulderFromChest(side) + reach, lower};
}

Stance Lerp(const Stance& from, const Stance& to, float t) {
  Stance stance{Lerp(from.pelvis, to.pelvis, t), Lerp(from.hips, to.hips, t),
                Lerp(from.chest, to.chest, t), Lerp(from.head, to.head, t)};
  for (int side : {kLeftSide, kRightSide}) {
    stance.wrists[side] = Lerp(from.wrists[side], to.wrists[side], t);
    stance.ankles[side] = Lerp(from.ankles[side], to.ankles[side], t);
  }
  return stance;
}

void AddSkeleton(Figure& figure, const std::string& chestName) {
  const auto add = [&](const std::string& name, int parent, Vec3 offset) {
    return figure.AddNode(name, parent, figure.nodes[parent].position + offset);
  };
  const auto prefix = [](int side) {
    return std::string(side == kLeftSide ? "Bip01_L_" : "Bip01_R_");
  };
  // Must become node 0 of an empty figure. Each left limb is added whole before its right twin, as
  // OnSide expects.
  figure.AddNode("Bip01_Pelvis", -1, kUp * 96.0f);
  add("Bip01_Spine1", kPelvis, kUp * kWaistRise);
  add(chestName, kWaist, kUp * kChestRise);
  add("Bip01_Head", kChest, kUp * 30.0f);
  for (int side : {kLeftSide, kRightSide}) {
    const int arm = add(prefix(side) + "UpperArm", kChest, ShoulderFromChest(side));
    const int forearm = add(prefix(side) + "Forearm", arm, kDown * kUpperArmLength);
    add(prefix(side) + "Hand", forearm, kDown * kForearmLength);
  }
  for (int side : {kLeftSide, kRightSide}) {
    const int thigh = add(prefix(side) + "Thigh", kPelvis, {10.0f * Outward(side), -4.0f, 0.0f});
    const int calf = add(prefix(side) + "Calf", thigh, kDown * kThighLength);
    add(prefix(side) + "Foot", calf, kDown * kCalfLength);
  }
  add("Weapon", OnSide(kHand, kRightSide), GripWrist().Inverted().position);
}

Pose Solve(const Figure& figure, const Stance& stance) {
  Pose pose = figure.RestPose();
  // The trunk goes first, because the head and the limbs start from positions read back from the
  // pose.
  figure.Place(pose, kPelvis, {stance.pelvis, Euler(stance.hips)});
  figure.Place(pose, kWaist, Waist(stance));
  figure.Place(pose, kChest, stance.Chest());
  figure.Place(pose, kHead, {pose[kHead].position, Euler(stance.head)});
  for (int side : {kLeftSide, kRightSide}) {
    const Vec3 elbow = Euler(stance.chest) * Vec3(0.55f * Outward(side), -0.6f, -0.6f);
    Reach(figure, pose, OnSide(kUpperArm, side), stance.wrists[side], elbow, -1.0f);
    // Uses the foot's right axis, which stays level when the foot rolls. Its forward axis points
    // almost straight down at the 80 degrees of Captive and would give the knee no clear
    // direction.
    const Vec3 knee = Normalized(Flat(stance.ankles[side].rotation * kRight));
    Reach(figure, pose, OnSide(kThigh, side), stance.ankles[side], Cross(knee, kUp), 1.0f);
  }
  // Undoes the grip that Hold applied. As it starts from the solved hand, the weapon stays in it
  // even if the arm fell short.
  figure.Place(pose, kWeapon, pose[OnSide(kHand, kRightSide)] * GripWrist().Inverted());
  return pose;
}

}  // namespace bake::people

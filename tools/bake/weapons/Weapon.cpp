/*
 * Models the gloved hands and arms that hold a weapon, and sets up the nodes its parts hang on.
 * FingerPath and ThumbPath turn a Grasp into knots round its bar in the hand's own space, AddHand
 * wraps tubes and pads round them and mirrors the left hand, and AddSleeve carries on from the
 * wrist. The grasps must be final before AddHands runs, as it reads them then.
 */
#include "bake/weapons/Weapon.h"

namespace bake::weapons {
namespace {

constexpr Finish kGlove = Patterned(Pattern::Cloth, 0x75634A, 0, 0, 0.2f, 0.15f);
constexpr Finish kGlovePad = Patterned(Pattern::Stipple, 0x423C32, 0x302C26, 0, 1.0f, 0.2f);
constexpr Finish kBareSkin = Plain(0xC08E6C, 0.15f);
constexpr Finish kSleeve = Patterned(Pattern::Camo, 0x66724A, 0x3C4630, 0x8E8A5E, 0.9f);

// Gives six knots from knuckle to fingertip, starting at positive x and, in a closed grip, curling
// round to negative x. Fingers lie 2 units apart, from y 2.9 for the forefinger down to -3.1.
std::vector<Knot> FingerPath(const Grasp& grasp, int finger) {
  const float a = grasp.bar.x, b = grasp.bar.y, y = 2.9f - 2.0f * finger;
  const float r = finger == 3 ? 0.92f : 1.06f;
  if (finger == 0 && grasp.hold == Hold::Trigger) {
    return {{{a + 1.6f, y, 0.6f}, 1.25f},        {{a + 1.2f, y + 1.8f, b + 2.0f}, r},
            {{a, y + 2.0f, b + 3.4f}, r},        {{0.4f, y + 2.0f, b + 3.5f}, 0.95f},
            {{-0.7f, y + 2.0f, b + 3.2f}, 0.9f}, {{-1.2f, y + 2.0f, b + 3.0f}, 0.5f}};
  }
  if (grasp.hold == Hold::Cradle) {
    // Up the far side only, clear of the sights.
    return {{{a + 1.6f, y - 1.5f, -0.6f}, 1.25f},
            {{a + 1.0f, y - 0.6f, b}, r * 1.08f},
            {{a * 0.4f, y, b + 0.9f}, r},
            {{0.0f, y + 0.3f, b + 0.9f}, r},
            {{-a * 0.5f, y + 0.6f, b + 0.6f}, r * 0.88f},
            {{-a * 0.5f - 0.6f, y + 0.7f, b + 0.4f}, 0.45f}};
  }
  const float tip = b - (finger == 3 ? 1.0f : 2.0f);
  return {{{a + 1.6f, y, 0.6f}, 1.25f},      {{a + 0.6f, y, b + 0.9f}, r * 1.08f},
          {{-a * 0.55f, y, b + 1.0f}, r},    {{-a - 0.75f, y, b - 0.3f}, r},
          {{-a - 0.85f, y, tip}, r * 0.88f}, {{-a - 0.7f, y, tip - 0.6f}, 0.45f}};
}

/// The last three knots are the bare tip.
std::vector<Knot> ThumbPath(const Grasp& grasp) {
  const float a = grasp.bar.x, b = grasp.bar.y;
  std::array<Vec3, 4> joints{{{a + 0.4f, 1.4f, -b - 2.0f},
                              {-a + 0.2f, 3.2f, -b - 1.0f},
                              {-a - 1.1f, 3.8f, -b + 2.2f},
                              {-a - 1.0f, 3.4f, -b + 4.8f}}};
  if (grasp.hold == Hold::Cradle) {
    joints = {{{a + 1.0f, -2.0f, -b - 2.2f},
               {a * 0.3f, 1.8f, -b - 1.7f},
               {-a * 0.3f, 4.8f, -b - 0.8f},
               {-a * 0.6f, 7.2f, -b - 0.1f}}};
  } else if (grasp.hold == Hold::Cup) {
    joints = {{{a + 0.4f, 1.0f, -b - 2.0f},
               {a + 0.4f, 4.2f, -b + 1.6f},
               {a - 0.5f, 5.4f, b - 1.8f},
               {a - 1.0f, 5.8f, b + 0.8f}}};
  }
  // A further knot 0.7 beyond the last joint, half as thick, rounds off the thumb.
  const Vec3 end = joints[3] + Normalized(joints[3] - joints[2]) * 0.7f;
  return {{joints[0], 1.7f}, {joints[1], 1.3f}, {joints[2], 1.12f}, {joints[3], 1.0f}, {end, 0.5f}};
}

// Profiles are measured from the wrist towards the elbow, so `toElbow` must have length 1. Cuff,
// skin and sleeve overlap to hide the joins: the skin starts at 2.0, under a cuff that reaches
// 2.4.
void AddSleeve(Weapon& weapon, Vec3 wrist, Vec3 toElbow, bool watch) {
  const auto add = [&](const std::vector<Vec2>& profile, const Finish& finish) -> Solid& {
    return weapon.Add(Lathe(profile, 0.0f, 10).Turn(LookRotation(toElbow)).Move(wrist).Soft(),
                      finish);
  };
  add({{-1.8f, 1.7f}, {-0.5f, 2.65f}, {2.4f, 2.7f}}, kGlovePad);
  add({{2.0f, 2.45f}, {8.0f, 3.0f}}, kBareSkin).Open();
  add({{6.8f, 2.8f},
       {7.0f, 4.1f},
       {10.0f, 4.4f},
       {10.6f, 3.9f},
       {14.0f, 4.8f},
       {17.0f, 4.6f},
       {21.0f, 5.4f},
       {32.0f, 5.6f}},
      kSleeve)
      .Open()
      .Detail(0.45f);
  add({{32.0f, 5.6f}, {56.0f, 6.2f}}, kSleeve).Open().Detail(0.15f);
  if (!watch) return;
  add({{3.5f, 2.8f}, {5.1f, 2.95f}}, kPolymer);
  // The watch faces away from the arm at right angles to it, and 4.3 is the middle of the strap's
  // 3.5 to 5.1.
  const Vec3 out = Normalized(ProjectOnPlane(Vec3(-0.5f, 1.0f, 0.0f), toElbow));
  const Vec3 at = wrist + toElbow * 4.3f;
  weapon.Add(Hoop(2.3f, 3.5f, 1.25f, 1.6f, 0.0f, 10).Turn(LookRotation(out)).Move(at), kSteel);
  weapon.Add(Rod(2.7f, 3.3f, 1.3f, 0.0f, 8).Turn(LookRotation(out)).Move(at),
             Plain(0x6E9478, 0.6f));
}

/// Modelled as a right hand; `side` is -1 to mirror it.
void AddHand(Weapon& weapon, const Grasp& grasp, float side, Part hand, Part arm) {
  const auto add = [&](Solid solid, const Finish& finish) {
    // Mirroring comes first, while the solid is still in the hand's space; after the turn it would
    // flip the direction of the grip as well.
    solid.Stretch({side, 1.0f, 1.0f}).Turn(grasp.frame.rotation).Move(grasp.frame.position);
    weapon.Add(solid.Soft().Detail(0.7f), finish);
  };
  const auto addDigit = [&](const std::vector<Knot>& path) {
    // Glove and tip share a knot: a finger's six split into 0 to 3 and 3 to 5, the thumb's five
    // into 0 to 2 and 2 to 4. The thinner tip starts inside the glove.
    std::vector<Knot> glove(path.begin(), path.end() - 2), tip(path.end() - 3, path.end());
    for (Knot& knot : tip) knot.radius *= 0.9f;
    add(Tube(glove), kGlove);
    // A dark hem where the glove ends.
    const Knot hem = glove.back();
    const Vec3 along = Normalized(tip[1].position - hem.position) * 0.25f;
    add(Tube({{hem.position - along, hem.radius * 1.08f},
              {hem.position + along, hem.radius * 1.08f}})
            .Open(),
        kGlovePad);
    add(Tube(tip), kBareSkin);
  };
  const float a = grasp.bar.x, b = grasp.bar.y;
  const float slant = grasp.hold == Hold::Cradle ? 5.0f : 1.0f;
  const Vec3 wrist{a * 0.6f + 1.2f, -slant, -b - 5.2f};
  weapon.Select(hand, hand);
  // The rings are stacked upward, then pitched so that height becomes z and the offset `slant`
  // becomes a y of -slant. That puts the first ring on `wrist`.
  add(Stack({{wrist.z, 2.2f, 2.6f, slant, wrist.x},
             {-b - 1.6f, 2.1f, 3.8f, slant * 0.45f, a + 0.7f},
             {-0.4f, 1.7f, 4.5f, 0.1f, a + 1.5f},
             {1.6f, 1.0f, 4.0f, 0.1f, a + 1.7f}},
            10, 0.25f)
          .Pitch(90.0f, kZero),
      kGlove);
  add(Box({a + 2.6f, 0.0f, 0.1f}, {1.3f, 6.6f, 2.4f}, 0.45f), kGlovePad);
  add(Box({a + 2.5f, -slant * 0.3f, -b - 0.8f}, {1.2f, 4.6f, 2.6f}, 0.45f), kGlovePad);
  for (int finger = 0; finger < 4; ++finger) addDigit(FingerPath(grasp, finger));
  const std::vector<Knot> thumb = ThumbPath(grasp);
  addDigit(thumb);
  add(Ball(thumb[0].position, Vec3(thumb[0].radius * 1.08f), 6), kGlove);
  add(Tube({{Lerp(thumb[0].position, thumb[1].position, 0.7f), 1.5f},
            {thumb[1].position, 1.42f},
            {Lerp(thumb[1].position, thumb[2].position, 0.35f), 1.33f}},
           8)
          .Open(),
      kGlovePad);

  // `wrist` does not pass through `add`, so its mirroring is done here. The hand and arm nodes
  // share this point, which makes the wrist the pivot of both.
  const Vec3 placed = grasp.frame.At(wrist * Vec3(side, 1.0f, 1.0f));
  weapon.nodes[hand].position = weapon.nodes[arm].position = placed;
  weapon.Select(arm, hand);
  AddSleeve(weapon, placed, Normalized(grasp.toElbow), side < 0.0f);
}

}  // namespace

Grasp TriggerGrasp(Vec3 center, float rake) {
  return {{center, Euler(rake, 0.0f, 0.0f)}, Hold::Trigger, {1.6f, 2.4f}, {0.32f, -0.42f, -0.85f}};
}

Grasp CradleGrasp(Vec3 center, float radius) {
  // Lays the hand's y, which the bar follows, along the bore and points its x upward. The left
  // hand is mirrored to negative x, so its palm ends up below, rolled by 18 degrees.
  const Quat underneath = Euler(0.0f, 0.0f, 18.0f) * LookRotation(kRight, kForward);
  return {{center, underneath}, Hold::Cradle, Vec2(radius), {-0.5f, -0.42f, -0.76f}};
}

// The order of the nodes has to match Part, because AddHand finds them by that number. Hands and
// arms hang on the rig beside the gun, not on the gun.
Weapon::Weapon() {
  AddNode("Rig", -1, kZero);
  AddNode("Gun", kRig, kZero);
  for (const char* name : {"Magazine", "Action"}) AddNode(name, kGun, kZero);
  for (const char* name : {"RightHand", "LeftHand", "RightArm", "LeftArm"})
    AddNode(name, kRig, kZero);
  Select(kGun);
}

void Weapon::AddMarkers(float muzzleZ, float ejectZ) {
  AddNode("Muzzle", kGun, kForward * muzzleZ);
  AddNode("Eject", kGun, {2.0f, 1.0f, ejectZ});
}

// Leaves the left arm selected, so add gun parts before this call or select kGun again.
void AddHands(Weapon& weapon) {
  AddHand(weapon, weapon.right, 1.0f, kRightHand, kRightArm);
  AddHand(weapon, weapon.left, -1.0f, kLeftHand, kLeftArm);
}

}  // namespace bake::weapons

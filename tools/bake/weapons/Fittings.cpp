/*
 * Builds the parts that guns share: grips, barrels, magazines, stocks, handles and sights. The
 * functions add solids to the gun they are given, and some also record where a hand or the eye
 * goes. Here x points right, y up and z towards the muzzle; `base` is the surface a part stands on
 * and `line` the height of the line of sight. Those that build a moving part select its node and
 * then select kGun again, so the caller's next parts stay with the gun.
 */
#include "bake/weapons/Fittings.h"

#include "bake/kit/Common.h"

namespace bake::weapons {
namespace {

constexpr Color kSightPaint = Color::Hex(0xB8F070);

// A disc 0.02 thick, centred on the line of sight, so that it marks the point of aim.
void AddRedDot(Weapon& gun, float z, float line) {
  gun.Add(Rod(z, z + 0.02f, 0.11f, line, 8), Plain(0xFF2010));
}

/// An adjusting knob that stands out from `at` along `direction`.
void AddTurret(Weapon& gun, Vec3 at, Vec3 direction, float from, float radius) {
  // The knob is shaped along z, turned to its direction and then moved, in that order, as the turn
  // is about the origin. `from` is the distance from the axis at which it begins, so a value just
  // inside the tube's wall leaves no gap.
  gun.Add(Lathe({{from, radius}, {from + radius, radius}, {from + radius + 0.2f, radius - 0.2f}}, 0,
                8)
              .Turn(FromToRotation(kForward, direction))
              .Move(at),
          kSteel)
      .Paint(Slots({at.z - radius, at.y}, {0.12f, 20}, 7, radius / 3.0f, kSeam));
}

}  // namespace

// A row along z: `first` is the centre of the first slot, and the others follow at `step`. First
// 4, count 6 and step 0.5 give centres from 4 to 6.5. Rounding by half the shorter side makes the
// ends semicircles.
Mark Slots(Vec2 first, Vec2 size, int count, float step, Color color) {
  return {View::Side, first, size, color, std::min(size.x, size.y) / 2.0f, count, {step, 0.0f}};
}

// Rounding a square mark by half its size makes it a disc.
Mark Pin(Vec2 at, float size) {
  return {View::Side, at, Vec2(size), Color::Hex(0x858B92, 0.8f), size / 2.0f, 1, {}, 0.0f, -0.1f};
}

Mark Panel(Vec2 center, Vec2 size) {
  return {View::Side, center, size, kSeam.WithAlpha(0.2f), 0.4f, 1, {}, 0.0f, 0.2f};
}

// The upper edge follows `top` while the lower end stays at y -14.4, so a higher frame gets a
// longer grip. The trigger comes with it, and the caller should not add another.
void AddPistolGrip(Weapon& gun, const Finish& finish, float top) {
  gun.Add(Slab({{-2.6f, top}, {3, top}, {2.4f, -7}, {0.4f, -14.4f}, {-4.8f, -13.6f}, {-2, -6}},
               3.1f, 0.7f),
          finish)
      .Paint({View::Side, {-0.6f, -7.5f}, {3, 0.2f}, kSeam, 0, 9, {-0.19f, -0.6f}});
  AddTrigger(gun, 2.4f, top);
}

// `z` is the rear end of the guard and `top` the underside of the frame. The guard is a thin
// strip, open at the back where the grip closes it, and reaches 3.6 below the frame. The trigger
// hangs inside it, between z + 1.4 and z + 3.
void AddTrigger(Weapon& gun, float z, float top) {
  const float low = top - 3.6f;
  gun.Add(Slab({{z, low},
                {z + 5.2f, low},
                {z + 6.2f, low + 1},
                {z + 6.2f, top},
                {z + 5.8f, top},
                {z + 5.8f, low + 1.2f},
                {z + 5, low + 0.4f},
                {z, low + 0.4f}},
               1.1f),
          kBlackSteel);
  gun.Add(Slab({{z + 1.4f, top},
                {z + 2.4f, top},
                {z + 2.2f, top - 1.5f},
                {z + 3, top - 2.7f},
                {z + 1.6f, top - 1.8f}},
               0.6f),
          kBrightSteel);
}

// The profile must not be empty and must end at the muzzle, because its last radius sets the size
// of the hole. A radius of 1 gives a hole 1.3 wide; a radius of 1.5 would give 1.95 and is held to
// 1.6.
void AddBarrel(Weapon& gun, const std::vector<Vec2>& profile, const Finish& finish) {
  const float bore = std::min(profile.back().y * 1.3f, 1.6f);
  gun.Add(Lathe(profile, 0.0f), finish).Paint({View::Front, {}, Vec2(bore), kHole, bore / 2.0f});
}

// Walks down the middle of the magazine in four steps, turning as it goes, and collects the rear
// and front edges on the way. Points are (z, y), `size` is width, height and depth, and `curve` is
// the whole bend in degrees, 0 for a straight one.
void AddMagazine(Weapon& gun, Vec2 top, Vec3 size, float curve, const Finish& finish) {
  constexpr int kSteps = 4;
  std::vector<Vec2> back, front;
  std::vector<Mark> ribs;
  Vec2 middle = top;
  for (int i = 0; i <= kSteps; ++i) {
    // A step leaves in the direction halfway between the cuts at its ends, so the curve is smooth.
    // A bend of 20 degrees puts the cuts at 0, 5, 10, 15 and 20 and the steps at 2.5, 7.5, 12.5
    // and 17.5.
    const float angle = curve * i / kSteps, next = curve * (i + 0.5f) / kSteps;
    const Vec2 across = Vec2(Cos(angle), Sin(angle)) * (size.z / 2.0f);
    const Vec2 step = Vec2(Sin(next), -Cos(next)) * (size.y / kSteps);
    back.push_back(middle - across);
    // Put in at the start, so the front edge is stored from bottom to top. Appended to the rear
    // edge it then closes the outline without crossing it.
    front.insert(front.begin(), middle + across);
    // The hand takes hold three quarters of the way down. The order changes here: middle is (z,
    // y), the hold is (x, y, z).
    if (i == kSteps - 1) gun.magazineHold = {0.0f, middle.y, middle.x};
    // Five cuts need four steps, so the last pass adds its points and stops. That leaves `middle`
    // at the bottom, where the floor plate goes.
    if (i == kSteps) break;
    // Three ribs side by side, a quarter of the depth apart. They are 6 percent longer than the
    // step so that they overlap where the magazine bends.
    ribs.push_back({View::Side,
                    middle + step / 2.0f - across * 0.5f,
                    {0.35f, Length(step) * 1.06f},
                    kSeam,
                    0,
                    3,
                    across * 0.5f,
                    next});
    middle += step;
  }
  back.insert(back.end(), front.begin(), front.end());
  // It leaves the gun, so it is shaded apart.
  gun.Select(kMagazine, kMagazine);
  gun.Add(Slab(back, size.x, 0.3f), finish).marks = ribs;
  // The plate is pitched about the origin before it is moved, so it lies square to the bent end.
  // It is a little larger than the magazine on all four sides.
  gun.Add(Box(kZero, {size.x + 0.4f, 0.7f, size.z + 0.5f})
              .Pitch(-curve, kZero)
              .Move({0, middle.y, middle.x}),
          kBlackSteel);
  // The top round, lying along z just above the mouth, with its tip forward.
  gun.Add(Lathe({{top.x - size.z * 0.42f, 0.5f},
                 {top.x + size.z * 0.15f, 0.5f},
                 {top.x + size.z * 0.42f, 0.12f}},
                top.y + 0.2f, 5),
          kBrass);
  gun.Select(kGun);
}

void AddRail(Weapon& gun, float fromZ, float toZ, float base) {
  // One slot to a unit of length, with the fraction dropped. A rail from 2 to 10.5 gets 8 slots,
  // at 2.6 to 9.6, and the last one stays on the rail.
  const int teeth = static_cast<int>(toZ - fromZ);
  gun.Add(Box({0, base + 0.4f, (fromZ + toZ) / 2.0f}, {2.1f, 0.8f, toZ - fromZ}, 0.2f), kSteel)
      .Paint(Slots({fromZ + 0.6f, base + 1.0f}, {0.5f, 1.4f}, teeth, 1.0f));
}

void AddTelescopicStock(Weapon& gun, const Finish& finish) {
  // The tube goes back to z -16 and the stock starts at -11, so they overlap by 5 and look as if
  // one slid over the other.
  gun.Add(Lathe({{-4, 1.8f}, {-5.2f, 1.8f}, {-5.4f, 1.45f}, {-16, 1.45f}}, 0), kSteel);
  gun.Add(Slab({{-11, 1.9f}, {-11, -2.6f}, {-17, -3.8f}, {-24, -10}, {-27, -10}, {-27, 1.9f}}, 4,
               0.8f),
          finish)
      .Detail(0.6f)
      .Paint(Slots({-19, -1.4f}, {9, 0.8f}, 1, 0))
      .Paint(Slots({-24.6f, -6}, {0.8f, 3.6f}, 1, 0));
  // These numbers repeat the rear edge of the stock above. If that moves, the pad has to move with
  // it.
  AddButtPad(gun, -27, 1.9f, -10);
}

void AddButtPad(Weapon& gun, float z, float top, float bottom) {
  // The pad reaches from z - 1.5 to z + 0.1, and so sinks slightly into the stock instead of just
  // touching it.
  gun.Add(Box({0, (top + bottom) / 2.0f, z - 0.7f}, {4, top - bottom + 0.3f, 1.6f}, 0.5f), kRubber)
      .Detail(0.5f);
}

void AddCockingHandle(Weapon& gun, Vec3 at) {
  // The hold is the same point the handle is built around, so the hand and the handle stay
  // together. The handle starts to the right of it, within the gun, and sticks out to the left.
  gun.actionHold = at;
  gun.Select(kAction);
  gun.Add(Tube({{at + kRight * 1.5f, 0.4f},
                {at, 0.4f},
                {at - kRight * 0.3f, 0.62f},
                {at - kRight * 1.3f, 0.55f}}),
          kBrightSteel);
  gun.Select(kGun);
}

void AddBolt(Weapon& gun) {
  gun.action = Action::Bolt;
  // Set before the parts because the handle and its knob both end at this point, which is also
  // where the hand goes. Unlike the cocking handle it is out on the right.
  gun.actionHold = {5.2f, -1.6f, 2.0f};
  gun.Select(kAction);
  gun.Add(Lathe({{-2.4f, 0.6f}, {-1, 1.25f}, {1.4f, 1.25f}, {1.6f, 0.95f}, {14, 0.95f}}, 0, 8),
          kBrightSteel);
  gun.Add(Tube({{{0, 0, 3}, 0.45f}, {{3, 0, 2.8f}, 0.4f}, {gun.actionHold, 0.4f}}), kBrightSteel);
  gun.Add(Ball(gun.actionHold, Vec3(1.1f), 6), kPolymer);
  gun.Select(kGun);
}

// The block ends at the floor of the notch, 0.42 below the line, and two ears rise from there to
// the line. They leave a gap 0.58 wide, from x -0.29 to 0.29. `base` must lie below the floor, or
// the block has no height.
void AddNotchSight(Weapon& gun, float z, float base, float line) {
  const float floor = line - 0.42f;
  gun.Add(Box({0, (base + floor) / 2.0f, z}, {1.9f, floor - base, 0.9f}, 0.1f), kBlackSteel);
  for (float x : {-0.62f, 0.62f}) {
    gun.Add(Box({x, line - 0.21f, z}, {0.66f, 0.42f, 0.7f}), kBlackSteel)
        .Detail(2.5f)
        .Paint({View::Back, {x, line - 0.22f}, Vec2(0.24f), kSightPaint, 0.12f});
  }
}

void AddRingSight(Weapon& gun, float z, float base, float line) {
  gun.Add(Hoop(z - 0.2f, z + 0.2f, 0.72f, 0.95f, line, 14), kBlackSteel);
  // The stand ends 0.8 below the line, between the ring's outer radius of 0.95 and its inner one
  // of 0.72. It therefore joins the ring without showing in the opening.
  gun.Add(
         Slab(
             {{z - 1.4f, base}, {z + 1.4f, base}, {z + 0.6f, line - 0.8f}, {z - 0.6f, line - 0.8f}},
             1.8f, 0.2f),
         kSteel)
      .Paint(Pin({z, (base + line - 0.8f) / 2.0f}))
      .Paint({View::Back, {0, base + 0.3f}, {1.3f, 0.07f}, kSeam, 0, 4, {0, 0.22f}});
}

void AddPostSight(Weapon& gun, float z, float base, float line, bool hooded) {
  const float foot = line - 1.0f;
  // A foot is needed only if the surface is more than one unit below the line. If not, the post
  // reaches it by itself, and a foot would be turned upside down.
  if (base < foot) {
    gun.Add(Slab({{z - 2.4f, base}, {z + 1.2f, base}, {z + 0.8f, foot}, {z - 0.7f, foot}}, 1.3f,
                 0.2f),
            kSteel)
        .Paint(Slots({z - 0.2f, (base + foot) / 2.0f}, {0.9f, (foot - base) * 0.55f}, 1, 0));
  }
  // One unit high and centred half a unit below the line, so its tip is exactly on the line. The
  // paint is centred on the tip and colours the upper 0.3.
  gun.Add(Box({0, line - 0.5f, z}, {0.32f, 1.0f, 0.5f}), kBlackSteel)
      .Detail(2.5f)
      .Paint({View::Back, {0, line}, {1, 0.6f}, kSightPaint});
  if (hooded) gun.Add(Hoop(z - 0.6f, z + 0.6f, 1.15f, 1.38f, line), kBlackSteel);
}

void AddDotSight(Weapon& gun, float z, float base, float line) {
  // The profile runs forward along the outside and ends at its first point, which closes the wall
  // on the inside. The tube is thus a shell with a clear view through it.
  gun.Add(Lathe({{z - 3, 1.75f},
                 {z - 3, 2.1f},
                 {z - 1.8f, 2.1f},
                 {z - 1.6f, 1.95f},
                 {z + 1.6f, 1.95f},
                 {z + 1.8f, 2.2f},
                 {z + 3, 2.2f},
                 {z + 3, 1.85f},
                 {z - 3, 1.75f}},
                line, 14)
              .Open(),
          kBlackSteel);
  // The mount ends 1.8 below the line, within the tube's wall, whose inner radius is at least
  // 1.75. Any higher and it would show inside the tube.
  gun.Add(Box({0, (base + line - 1.8f) / 2.0f, z}, {2.6f, line - 1.8f - base, 4.4f}, 0.2f), kSteel);
  // The knobs stand on the top and the left. They start at 1.85, just under the surface at 1.95.
  for (Vec3 out : {kUp, -kRight}) AddTurret(gun, {0, line, z}, out, 1.85f, 0.75f);
  AddRedDot(gun, z + 2.5f, line);
}

void AddReflexSight(Weapon& gun, float z, float base, float line) {
  gun.Add(Slab({{z - 4.5f, base},
                {z + 4, base},
                {z + 4, line - 1.5f},
                {z - 3.5f, line - 1.5f},
                {z - 4.5f, line - 2}},
               3.9f, 0.3f),
          kBlackSteel)
      .Paint(Slots({z - 2.6f, base + 0.8f}, Vec2(0.8f), 2, 1.3f, Color::Hex(0x6A7078)))
      .Paint(Pin({z + 2.4f, base + 0.8f}, 0.9f));
  // One side post, set out to x 1.95 and added as a pair. With the housing below and the bar
  // above, they frame the window the dot floats in.
  gun.AddPair(Slab({{z - 1, line - 1.5f},
                    {z + 3.6f, line - 1.5f},
                    {z + 3, line + 1.6f},
                    {z + 0.6f, line + 1.6f}},
                   0.4f, 0.12f)
                  .Move(kRight * 1.95f),
              kSteel);
  gun.Add(Box({0, line + 1.7f, z + 1.8f}, {4.2f, 0.35f, 2.4f}, 0.12f), kSteel);
  AddRedDot(gun, z + 2.0f, line);
}

// The rear end is fixed at z -2 and the rest follows from the length: 32 puts the front at 30 and
// the middle at 12.4. `objective` is the radius of the front bell. The length must be more than
// 18, or the rear taper, ending at rear + 8, would pass the front one, starting at front - 10.
void AddScope(Weapon& gun, float base, float line, float length, float objective,
              const Finish& finish) {
  const float rear = -2.0f, front = rear + length, middle = rear + length * 0.45f;
  gun.Add(Lathe({{rear + 0.6f, 1.8f},
                 {rear, 1.85f},
                 {rear, 2.2f},
                 {rear + 5.5f, 2.2f},
                 {rear + 8, 1.5f},
                 {front - 10, 1.5f},
                 {front - 5.5f, objective},
                 {front, objective}},
                line, 14)
              .Open(),
          finish)
      .Paint(Slots({rear + 0.8f, line}, {0.18f, 9}, 5, 0.4f, kSeam))
      .Paint(Slots({front - 1.2f, line}, {0.25f, 9}, 1, 0, kBrass.color));
  // Two thin discs serve as the lenses. The one behind the middle takes the eyepiece's radius, the
  // other stays 0.05 inside the front bell. Two tilted marks on both give the reflections.
  for (float z : {rear + 0.5f, front - 0.6f}) {
    gun.Add(Rod(z, z + 0.1f, z < middle ? 1.85f : objective - 0.05f, line, 14), Plain(0x102438))
        .Paint({View::Back,
                {0.3f, line - 0.7f},
                {2, 1.4f},
                Color::Hex(0x2E86B4, 0.8f),
                0.7f,
                1,
                {},
                20,
                0,
                0.7f})
        .Paint({View::Back,
                {-0.6f, line + 0.8f},
                {1, 0.35f},
                Color::Hex(0xFFFFFF, 0.8f),
                0.17f,
                1,
                {},
                35,
                0,
                0.12f});
  }
  // Two rings hold the tube. Their blocks go from the base to one unit below the line, which is
  // inside the tube's radius of 1.5, so no gap shows.
  for (float z : {middle - 3.6f, middle + 3.6f}) {
    gun.Add(Rod(z - 0.7f, z + 0.7f, 1.85f, line), kSteel);
    gun.Add(Box({0, (base + line) / 2.0f - 0.5f, z}, {2, line - base - 1, 1.4f}), kSteel)
        .Paint(Pin({z, base + 0.8f}));
  }
  for (Vec3 out : {kUp, -kRight}) AddTurret(gun, {0, line, middle}, out, 1.4f, 1.2f);
  // The eye is on the line of sight, 8 units behind the rear lens. The hip place is set here too,
  // so a builder that wants another must set it after this call.
  gun.eye = {0.0f, line, rear - 8.0f};
  gun.hip = {16.5f, -13.0f, 37.0f};
}

}  // namespace bake::weapons

/*
 * Models the gear that isn't a gun: knife, grenade, goggles, rocket, shell and armour. A builder
 * adds solids with a finish to the Weapon it is given and paints marks on them. Parts go to the
 * node chosen last with Select, which lets the grenade split into pieces that move apart. The
 * things held in the hand then get a place at the hip and a grasp for both hands; the rocket,
 * shell and armour get none. In outlines and side marks the first coordinate runs along z, the
 * second along y.
 */
#include "bake/weapons/Armoury.h"
#include "bake/weapons/Fittings.h"

namespace bake::weapons {
namespace {

constexpr Color kWarningYellow = Color::Hex(0xE0BC34);

/// A loose fist, low on the left.
Grasp Guard(Vec3 at) {
  // The last vector points from the hand to the elbow and is about one unit long, as are the
  // others here.
  return {{at, Euler(-35.0f, 10.0f, -20.0f)}, Hold::Fist, {0.6f, 1.2f}, {-0.3f, -0.6f, -0.74f}};
}

}  // namespace

void BuildKnife(Weapon& knife) {
  // A lathe profile lists places along z with their radii. The waves between 1.35 and 1.6 shape
  // the grip, and six slots cut rings into it.
  knife.Add(Lathe({{-6.4f, 1.1f}, {-6, 1.6f}, {-5, 1.35f}, {0, 1.6f}, {5, 1.35f}}, 0), kRubber)
      .Paint(Slots({-4, 0}, {0.25f, 6}, 6, 1.6f));
  knife.Add(Box({0, -0.2f, 5.4f}, {1.8f, 6, 0.8f}, 0.25f), kSteel);
  Solid blade = Slab({{5.8f, 1.6f},
                      {17, 1.6f},
                      {20, 0.9f},
                      {24.5f, 0.7f},
                      {22.4f, -0.9f},
                      {18.5f, -1.9f},
                      {7.5f, -1.9f},
                      {5.8f, -1.2f}},
                     0.6f, 0.28f);
  // A bright strip, 15 long, centred on the lower edge at y -1.9, so that its upper half shows as
  // the ground edge. The next mark is tilted by 25 degrees to follow the edge where it climbs to
  // the point.
  blade.Paint(Slots({15, -1.9f}, {15, 1.7f}, 1, 0, Color::Hex(0xD4DAE0)))
      .Paint({View::Side, {21.4f, -0.9f}, {8, 1.5f}, Color::Hex(0xD4DAE0), 0, 1, {}, 25})
      .Paint(Panel({12.5f, 0.4f}, {9, 0.6f}))
      .Paint(Slots({7.6f, 1.6f}, {0.4f, 0.9f}, 9, 0.8f));
  knife.Add(blade, Plain(0x666E78, 1.0f));
  knife.hip = {17.0f, -14.0f, 44.0f};
  knife.carry = Euler(-42.0f, -40.0f, 0.0f);
  // The carry tilts the knife and what is attached to it. Its inverse cancels that, so directions
  // for the arms can be written as if the knife lay level. It must be taken after carry is set.
  const Quat level = Inverse(knife.carry);
  knife.right = {{kZero, Euler(90.0f, 0.0f, 0.0f)},
                 Hold::Fist,
                 {1.4f, 1.6f},
                 level * Vec3(0.6f, -0.3f, -0.74f)};
  knife.left = Guard({-32.0f, -4.0f, 0.0f});
  // Multiplying from the left turns the hand's position as well as its rotation. The elbow's
  // direction is not part of the frame and has to be turned separately.
  knife.left.frame = Frame{kZero, level} * knife.left.frame;
  knife.left.toElbow = level * knife.left.toElbow;
}

void BuildGrenade(Weapon& grenade) {
  Solid body = Ball(kZero, {3.1f, 4.2f, 3.1f}, 12);
  // Four grooves round the body, 1.5 apart: y -2.6, -1.1, 0.4 and 1.9.
  body.Paint({View::Side, {0, -2.6f}, {9, 0.25f}, kHole, 0, 4, {0, 1.5f}});
  // These lines pass through the axis as seen from above, so four of them at steps of 45 degrees
  // make eight grooves down the sides.
  for (float yaw : {0.0f, 45.0f, 90.0f, 135.0f})
    body.Paint({View::Top, {}, {9, 0.25f}, kHole, 0, 1, {}, yaw});
  body.Paint({View::Side, {0, 3.2f}, {9, 0.6f}, kWarningYellow});
  // The neck and the lever are added under this choice too, so they leave the hand together with
  // the body.
  grenade.Select(kMagazine);
  grenade.Add(body, kOlivePaint);
  grenade.Add(Stack({{3.8f, 1.1f, 1.1f}, {6.2f, 1.1f, 1.1f}}, 8), kSteel);
  grenade.Add(Slab({{1.4f, 6},
                    {1.4f, 6.6f},
                    {-1.8f, 6.6f},
                    {-3.6f, 2.6f},
                    {-3.8f, -2},
                    {-3.4f, -2},
                    {-3.2f, 2.5f},
                    {-1.5f, 6}},
                   1.3f, 0.1f),
              kBrightSteel);
  // From here parts belong to the action, so the ring can be pulled away from the rest.
  grenade.Select(kAction);
  grenade.Add(Hoop(-0.12f, 0.12f, 1.25f, 1.5f, 0).Turn(Euler(0, 55, 0)).Move({-2, 4.8f, 1.2f}),
              kBrightSteel);
  grenade.hip = {13.0f, -10.0f, 40.0f};
  grenade.right = {{{0.0f, -1.6f, 0.0f}, Euler(-10.0f, -25.0f, 0.0f)},
                   Hold::Cup,
                   {2.5f, 2.5f},
                   {0.35f, -0.6f, -0.7f}};
  grenade.left = Guard({-26.0f, -6.0f, 0.0f});
}

void BuildGoggles(Weapon& goggles) {
  goggles.nodes[kGun].name = "Goggle";
  // The profile starts inside the rim and goes back over it, which leaves a hollow from z -5 to
  // -6.5. The green disc at -5.4 sits in that hollow.
  for (float x : {-3.3f, 3.3f}) {
    goggles
        .Add(Lathe({{-5, 1.9f},
                    {-6.5f, 2.5f},
                    {-4, 2.3f},
                    {-3.7f, 1.9f},
                    {3, 2},
                    {3.3f, 2.5f},
                    {7, 2.5f}},
                   0, 12)
                 .Move(kRight * x),
             kPolymer)
        .Paint(Slots({4, 0}, {0.2f, 7}, 6, 0.5f));
    // Marks are placed in the weapon's coordinates, not the part's, so the glow needs the same x
    // as the disc it lies on.
    goggles.Add(Rod(-5.4f, -5.3f, 1.8f, 0, 12).Move(kRight * x), Plain(0x28B848))
        .Paint({View::Back, {x, 0}, Vec2(1.8f), Color::Hex(0xC0FFB8), 0.9f, 1, {}, 0, 0, 0.9f});
  }
  goggles.Add(Box({0, 1, 0}, {12, 4.6f, 6}, 0.9f), kOlivePaint);
  goggles.Add(Box({0, 4, -1}, {3, 2.4f, 5}, 0.4f), kSteel);
  goggles.hip = {0.0f, -9.0f, 38.0f};
  goggles.right = {{{5.4f, -1.6f, 2.0f}, Euler(-20.0f, 0.0f, 0.0f)},
                   Hold::Cup,
                   {1.4f, 2.6f},
                   {0.45f, -0.7f, -0.55f}};
  // The left hand is the right one reflected in x. The rotation is a pure pitch, which a
  // reflection in x leaves as it is, so position and elbow are enough.
  goggles.left = goggles.right;
  goggles.left.frame.position.x *= -1.0f;
  goggles.left.toElbow.x *= -1.0f;
}

void BuildRocket(Weapon& rocket) {
  // The bands are 20 high, more than the body's width, so they go right round it. The yellow one
  // covers z 11.3 to 13.7, on the widest part; the olive one covers the tail up to z -3.
  rocket
      .Add(Lathe({{-34, 2.6f}, {-30, 1.8f}, {-2, 2.2f}, {10, 5.6f}, {15, 5.6f}, {34, 0.8f}}, 0, 8),
           Plain(0xB8402A, 0.5f))
      .Paint(Slots({12.5f, 0}, {2.4f, 20}, 1, 0, kWarningYellow))
      .Paint(Slots({-22, 0}, {38, 20}, 1, 0, kOlivePaint.color));
  // A slab spans the body from -7 to 7 and makes two opposite fins, so two slabs at right angles
  // give four.
  for (float roll : {45.0f, 135.0f}) {
    rocket.Add(
        Slab({{-34, -7}, {-29, -7}, {-20, 0}, {-29, 7}, {-34, 7}}, 0.4f).Turn(Euler(0, 0, roll)),
        kSteel);
  }
}

void BuildShell(Weapon& shell) {
  shell.Add(Lathe({{-2, 0.55f}, {1, 0.52f}, {1.4f, 0.36f}, {2, 0.36f}}, 0, 6), kBrass);
}

void BuildArmor(Weapon& armor) {
  // Its front faces -x, the side from which shop pictures are taken.
  const Finish cloth = Patterned(Pattern::Camo, 0x77805A, 0x565E40, 0x9A9468, 1.6f, 0.2f);
  const Finish webbing = Patterned(Pattern::Cloth, 0x8C7C56, 0, 0, 0.5f, 0.25f);
  armor.Add(Slab({{-18, -22},
                  {18, -22},
                  {19, 0},
                  {14, 7},
                  {14, 24},
                  {8, 25},
                  {5, 15},
                  {-5, 15},
                  {-8, 25},
                  {-14, 24},
                  {-14, 7},
                  {-19, 0}},
                 12, 2.2f),
            cloth);
  // The vest is 12 thick and ends at x -6. This plate is centred there and is 4 thick, so it
  // stands out by 2. Its five strips of webbing lie 4.6 apart, from z -9.2 to 9.2.
  armor
      .Add(Slab({{-13, -19}, {13, -19}, {13, 4}, {8, 12}, {-8, 12}, {-13, 4}}, 4, 1.2f)
               .Move(kRight * -6.0f),
           Plain(0x454C3A, 0.5f))
      .Paint({View::Side, {-9.2f, 1}, {3.8f, 1.4f}, webbing.color, 0.2f, 5, {4.6f, 0}, 0, -0.3f})
      .Paint({View::Side, {0, 7}, {4.4f, 4.4f}, Color::Hex(0xF0A82C), 0.5f, 1, {}, 45, -0.3f});
  // The pouches are 7.6 wide at a spacing of 8.4, which leaves gaps of 0.8. Their backs, at x -7,
  // sink one unit into the plate. The flap is a little wider and reaches further out, so it covers
  // the pouch's top without sharing a face with it.
  for (float z : {-8.4f, 0.0f, 8.4f}) {
    armor.Add(Box({-9.5f, -11, z}, {5, 14, 7.6f}, 1), webbing);
    armor.Add(Box({-10, -6, z}, {5.4f, 5.4f, 7.9f}, 0.8f), webbing).Paint(Pin({z, -7}, 1.3f));
  }
  for (float z : {-11.0f, 11.0f}) armor.Add(Box({-6, 17, z}, {1.6f, 3.6f, 4.4f}, 0.4f), kPolymer);
}

}  // namespace bake::weapons

/*
 * Shapes headgear, vests, packs and other gear as solids that fit just outside the body, in the
 * same absolute coordinates. A function builds its solid, paints or turns it where needed, and
 * gives it to the Tailor, which ties it to bones: headgear sits rigidly on the head, while things
 * wrapped round the trunk bend with the spine. Small parts go through Trinket or a near() check,
 * so the distant form goes without them. Sizes are fixed, so a wider body needs wider gear, or the
 * clothes show through.
 */
#include "bake/people/Gear.h"

namespace bake::people {
namespace {

constexpr Finish kGold = Plain(0xE0B040, 0.8f);

// The marks are placed in the figure's coordinates, not the pouch's, hence the centre in both. On
// a pouch 14 high the flap runs from 1.05 above the middle to 7.35, just over the top edge at 7.
Solid Pouch(Vec3 center, Vec3 size) {
  Solid pouch = Box(center, size);
  pouch.Paint({View::Front,
               {center.x, center.y + size.y * 0.3f},
               {size.x, size.y * 0.45f},
               kSeam.WithAlpha(0.12f),
               1.0f,
               1,
               {},
               0,
               -0.7f});
  pouch.Paint({View::Front, {center.x, center.y}, {1.4f, 3.0f}, kHole, 0.4f});
  return pouch;
}

// A flat disc centred at z = 10, ahead of the head's axis. Its back half is buried in the cap, and
// only the front sticks out as a peak.
Solid Peak(float height) {
  return Stack({{height - 0.5f, 7.6f, 6.5f, 10}, {height + 0.5f, 7.6f, 6.5f, 10}}, 6, 0.2f)
      .Pitch(14.0f, {0, height, 9});
}

}  // namespace

void WearHelmet(Tailor& tailor, const Finish& finish) {
  Solid shell = Stack({{169.4f, 11.2f, 13.2f},
                       {171.5f, 10.4f, 12.3f},
                       {177.5f, 9.7f, 11.4f},
                       {181.8f, 6.8f, 8.2f},
                       {183.6f, 2.6f, 3.2f}},
                      tailor.Sides(10));
  shell.Paint({View::Side, {0, 174.5f}, {40, 1.8f}, kSeam, 0, 1, {}, 12.0f});
  tailor.Wear(shell.Pitch(-12.0f, {0, 172, 0}), finish, kHead);
  // Here x is a sign rather than a position: it mirrors the strap, and both halves end at the same
  // point under the chin, where x is 0.
  for (float x : {-1.0f, 1.0f}) {
    tailor.Trinket(
        Tube({{{8.8f * x, 170, 1}, 0.8f}, {{7.2f * x, 160, 4}, 0.8f}, {{0, 156, 7}, 0.9f}}, 3)
            .Open(),
        kLeather, kHead);
  }
}

// The top slices shift towards positive x, so the crown hangs over on that side; the badge sits on
// the other.
void WearBeret(Tailor& tailor, const Finish& finish) {
  Solid beret = Stack({{173.4f, 8.7f, 10.6f, 0.6f},
                       {175.6f, 8.9f, 10.8f, 0.6f},
                       {178.4f, 11.6f, 12, 0.6f, 2},
                       {182.4f, 6.5f, 8, 0.6f, 1}},
                      tailor.Sides(10));
  beret.Paint({View::Front, {-3.5f, 177.6f}, {2.4f, 2.4f}, kGold.color, 0.3f, 1, {}, 45.0f});
  tailor.Wear(beret.Turn(Euler(0, 0, -10), {0, 175, 0}), finish, kHead);
}

void WearFieldCap(Tailor& tailor, const Finish& finish) {
  tailor.Wear(Stack({{172.8f, 9, 11, 0.6f}, {181, 8.2f, 10, 0.8f}}, tailor.Sides(10)), finish,
              kHead);
  tailor.Trinket(Peak(173.4f), finish, kHead);
}

void WearPeakedCap(Tailor& tailor, const Finish& finish) {
  Solid cap = Stack({{173, 8.9f, 10.9f, 0.6f},
                     {177, 8.9f, 10.9f, 0.6f},
                     {181, 12.4f, 14, 1.5f},
                     {183, 10, 11.5f, 1.5f}},
                    tailor.Sides(10));
  // Four high around 175, the red covers exactly the upright band between the slices at 173 and
  // 177.
  cap.Paint({View::Side, {0, 175}, {40, 4}, kFactionRed.color});
  cap.Paint({View::Front, {0, 178}, {3.2f, 3.2f}, kGold.color, 0.4f, 1, {}, 45.0f});
  tailor.Wear(cap, finish, kHead);
  tailor.Trinket(Peak(173.4f), kBlackSteel, kHead);
}

// The front edge leaves the face free. Up to 171.6 it stays at z = 7.8 or less, behind the face at
// about 10.9; at 173 it jumps to 14.4 and overhangs the brow. Moving these slices forward would
// bury the face.
void WearHood(Tailor& tailor, const Finish& finish) {
  tailor.Wear(Stack({{152, 11, 10, -3},
                     {162, 11.4f, 10, -4},
                     {171.6f, 11.2f, 11, -3.2f},
                     {173, 11, 14, 0.4f},
                     {180, 8.6f, 11.5f, -0.4f},
                     {184, 3, 5, -2}},
                    tailor.Sides(10)),
              finish, kHead);
}

void WearHair(Tailor& tailor, Color color) {
  Solid hair =
      Stack({{171, 8.8f, 10.8f}, {177, 8.6f, 10.8f, 0.8f}, {181.2f, 5, 7, 1.4f}}, tailor.Sides(10));
  tailor.Wear(hair.Pitch(-20.0f, {0, 173, 0}), {color, Pattern::Wood, color.Scaled(0.6f)}, kHead);
}

// The height is that of the band's middle: 174.2 with a width of 4 runs from 172.2 to 176.2. The
// radii suit the widest part of the head and don't adapt to other heights. The band is returned
// unworn, as one caller puts it on through a Tailor and another adds it straight to the figure.
Solid HeadBand(float height, float width, int sides) {
  return Stack({{height - width / 2, 8.9f, 11.1f, 0.8f}, {height + width / 2, 8.7f, 10.8f, 0.7f}},
               sides, 0.12f);
}

void WearGoggles(Tailor& tailor, Color lens) {
  Solid frame = Stack({{166.6f, 8, 5, 7.4f}, {171.2f, 8.2f, 5, 7.4f}}, tailor.Sides(8), 0.6f);
  // One mark, repeated once 7 units along, gives lenses at -3.5 and 3.5, over the eyes that
  // PaintFace puts at 3.3 to either side.
  frame.Paint({View::Front, {-3.5f, 168.9f}, {5.8f, 3.2f}, lens, 1.3f, 2, {7, 0}, 0, 0.4f});
  tailor.Wear(frame.Detail(2.0f), kBlackSteel, kHead);
}

void WearGasMask(Tailor& tailor) {
  WearGoggles(tailor, Color::Hex(0xC8F0B4));
  tailor.Wear(Lathe({{7, 5.2f}, {13, 3.2f}, {13.2f, 4.2f}, {17, 4.2f}}, 162.5f, tailor.Sides(8))
                  .Pitch(20.0f, {0, 162.5f, 8}),
              kOlivePaint, kHead);
}

void WearEarDefenders(Tailor& tailor) {
  for (float x : {-1.0f, 1.0f}) {
    tailor.Trinket(Tube({{{8 * x, 167.5f, 0}, 4.6f}, {{12 * x, 167.5f, 0}, 3.6f}}, 6), kPolymer,
                   kHead);
  }
}

void WearScarf(Tailor& tailor, const Finish& finish) {
  Solid scarf =
      Stack({{148, 9, 9.5f, 1.5f}, {152, 11, 11, 0.8f}, {158, 7.6f, 8.2f, 0.2f}}, tailor.Sides(8));
  // Tied to the chest, so the head turns inside the scarf instead of dragging it along.
  tailor.Wear(scarf.Pitch(12.0f, {0, 153, 0}).Open(), finish, kChest);
}

void WearVest(Tailor& tailor, const Finish& finish) {
  Solid vest = Stack({{107, 17.2f, 12.8f, 0.3f},
                      {129, 19.2f, 14.6f, 0.8f},
                      {142, 16.5f, 13.8f, 0.3f},
                      {151, 13, 9.4f, -0.8f}},
                     tailor.Sides(10), 0.4f);
  vest.Paint({View::Front, {0, 112}, {30, 0.7f}, kSeam, 0, 7, {0, 4}});
  vest.Paint({View::Back, {0, 112}, {26, 0.7f}, kSeam, 0, 8, {0, 4}});
  vest.Paint({View::Front, {-9.5f, 145}, {5, 14}, kSeam, 0.5f, 2, {19, 0}});
  vest.Paint({View::Front, {0, 139}, {4, 4}, kFactionRed.color, 0.3f, 1, {}, 45.0f});
  // Bending by the same heights as the shirt keeps the shirt from poking through when the spine
  // moves.
  tailor.WearOnTrunk(vest, finish);
}

void WearPouches(Tailor& tailor, const Finish& finish) {
  if (!tailor.near()) return;
  for (float x : {-9.0f, 0.0f, 9.0f}) {
    // The outer pouches sit further back to follow the curve of the chest: z is 15.2 in the middle
    // and 13.94 at 9 to either side.
    tailor.WearOnTrunk(Pouch({x, 117, 15.2f - std::abs(x) * 0.14f}, {7.8f, 14, 5}), finish);
  }
  // These hang at the hips, so they follow the pelvis alone and don't bend with the spine.
  for (float x : {-18.0f, 18.0f}) tailor.Wear(Pouch({x, 96, -3}, {6, 12, 10}), finish, kPelvis);
}

void WearPack(Tailor& tailor, const Finish& finish) {
  Solid pack =
      Stack({{112, 12, 6, -18}, {118, 14, 8, -19}, {138, 13, 7.5f, -19}, {144, 10, 5, -17}},
            tailor.Sides(8), 0.7f);
  pack.Paint({View::Back, {-6, 128}, {2, 34}, kSeam, 0, 2, {12, 0}});
  // Rigid on the chest, as a pack shouldn't fold at the waist.
  tailor.Wear(pack, finish, kChest);
  tailor.Wear(Tube({{{-19, 149, -18}, 6}, {{19, 149, -18}, 6}}, tailor.Sides(7)), Cloth(0x8C8468),
              kChest);
}

void WearPads(Tailor& tailor, const Finish& finish) {
  tailor.WearOnArms(
      Stack({{138, 7.6f, 8.2f, 0, 1}, {147, 7.8f, 8.2f, 0, 0.4f}, {152, 4, 5, 0, -1.6f}},
            tailor.Sides(7)),
      finish);
  if (!tailor.near()) return;
  // Reaches from 42 to 57, about the stretch where WearOnLegs blends shin into thigh, so the pad
  // bends with the knee.
  tailor.WearOnLegs(Stack({{42, 3.6f, 2, 6.4f}, {50, 5.8f, 3.6f, 6.6f}, {57, 4, 2, 7.4f}}, 6, 0.3f),
                    finish);
}

Solid& WearSash(Tailor& tailor, const Finish& finish, float tilt) {
  // Far wider than the trunk because it is worn aslant: tilted by 52 degrees, a half-width of 28
  // reaches about 17 sideways and 22 up, just over the shoulder. It is turned before it is worn,
  // so that the bones are chosen by its final heights.
  Solid sash = Stack({{125, 28, 14.6f, 0.6f}, {132, 28, 14.6f, 0.6f}}, tailor.Sides(10), 0.35f);
  return tailor.WearOnTrunk(sash.Turn(Euler(0, 0, tilt), {0, 128.5f, 0}).Open(), finish);
}

void WearCharges(Tailor& tailor) {
  const Finish stick = Plain(0xD02A1E, 0.3f);
  const int count = tailor.near() ? 12 : 6;
  for (int i = 0; i < count; ++i) {
    // Spreads the sticks over an oval of 19.5 by 16. The half step keeps the middle of the chest
    // free: with twelve sticks the first stands at 15 degrees, with six at 30.
    const Vec3 at = Euler(0, 360.0f * (i + 0.5f) / count, 0) * kForward * Vec3(19.5f, 0, 16);
    // Half as many sticks, nearly twice as thick, fill about the same ring from afar.
    const float radius = tailor.near() ? 3.3f : 6.0f;
    tailor
        .WearOnTrunk(Stack({{108, radius, radius, at.z, at.x}, {129, radius, radius, at.z, at.x}},
                           tailor.Sides(5)),
                     stick)
        .Paint({View::Side, {0, 113}, {60, 2}, Color::Hex(0xE8DCB4), 0, 2, {0, 11}});
  }
  Solid timer = Box({0, 137, 15}, {12, 8, 4});
  timer.Paint({View::Front, {-3, 137}, {2, 4}, Color::Hex(0xFF4030), 0.2f, 3, {3, 0}});
  tailor.Trinket(timer, kBlackSteel, kChest);
  tailor.Trinket(Tube({{{20, 80, -6}, 1.8f}, {{20, 80, 9}, 1.8f}}, 5), stick,
                 OnSide(kHand, kRightSide));
}

void WearSpareRockets(Tailor& tailor) {
  for (float x : {-9.0f, 2.0f}) {
    const auto ring = [x](float y, float radius) { return Slice{y, radius, radius, -19, x}; };
    Solid rocket = Stack({ring(110, 2.6f), ring(156, 2.4f), ring(166, 5.4f), ring(190, 0.8f)},
                         tailor.Sides(6));
    rocket.Paint({View::Side, {-19, 169}, {20, 4}, Color::Hex(0xE8C232)});
    // The angle depends on x, so the rockets fan out: the one at -9 leans by 15 degrees, the one
    // at 2 by only 4, and their tips end up about twice as far apart as their feet.
    tailor.Wear(rocket.Turn(Euler(0, 0, 6 - x), {x, 130, -19}), kOlivePaint, kChest);
  }
  tailor.Wear(Box({-2, 124, -18}, {24, 28, 9}), Cloth(0x4E4632), kChest);
}

void WearCape(Tailor& tailor, const Finish& finish) {
  // The loop below relies on the lowest slice filling the first Sides(14) points. It lifts every
  // other one from 126 to 134; the count is even in both forms, 14 and 6, so the zigzag closes
  // without two raised points side by side.
  Solid cape = Stack({{126, 28, 17, -2}, {144, 27, 15, -1}, {152, 19, 11, -1}, {157, 8, 8, -1}},
                     tailor.Sides(14), 0.2f);
  // A ragged hem.
  for (int i = 0; i < tailor.Sides(14); i += 2) cape.points[i].position.y += 8.0f;
  tailor.Wear(cape.Open(), finish, kChest);
  tailor.WearOnTrunk(Slab({{-13, 140}, {-18, 138}, {-20, 84}, {-15, 90}}, 36), finish);
}

void WearGreatcoat(Tailor& tailor, const Finish& finish) {
  Solid skirt =
      Stack({{56, 23.5f, 17}, {80, 21.5f, 15}, {100, 16.8f, 12}}, tailor.Sides(12), 0.35f);
  skirt.Paint({View::Front, {0, 78}, {1.6f, 46}, kGold.color});
  skirt.Paint({View::Side, {0, 57}, {50, 3}, kGold.color});
  // Each half of the skirt swings with its leg.
  for (Solid::Point& point : tailor.Wear(skirt, finish, kPelvis).points) {
    // Wear has tied the skirt to the pelvis; this adds a second bone, the thigh on the point's own
    // side. Points at exactly x = 0 go to the right.
    point.nextBone = OnSide(kThigh, point.position.x < 0.0f ? kLeftSide : kRightSide);
    // The thigh's share grows downwards: 0 at 100, where the skirt meets the waist, 0.45 at 89 and
    // 0.9 at 78. The rest stays with the pelvis.
    point.blend = 0.9f * InverseLerp(100.0f, 78.0f, point.position.y);
  }
  // Shaped for the right shoulder only; WearOnArms mirrors the slope of 18 degrees along with the
  // position.
  tailor.WearOnArms(Box({-1, 150.6f, 0}, {12, 2, 7.5f}).Turn(Euler(0, 0, -18), {0, 150, 0}), kGold);
  Solid medals = Box({-9.5f, 139, 12}, {8, 4, 2});
  medals.Paint({View::Front, {-12, 140}, {1.8f, 2}, Color::Hex(0x2F5E9A), 0, 3, {2.6f, 0}});
  tailor.Trinket(medals, kGold, kChest);
}

}  // namespace bake::people

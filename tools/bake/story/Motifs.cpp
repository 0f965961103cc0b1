/*
 * Draws silhouettes of trees, buildings, vehicles and people from a Pen's basic shapes. Shapes are
 * given in the motif's own units, with y upwards and a person about 1.8 tall, and the pen decides
 * place, size, tilt and colour. Motifs that stand on land mostly reach a little below zero, so
 * that uneven ground shows no gap beneath them. Larger motifs place smaller ones through
 * `Pen::At`, such as the guard on the watchtower or the rifle in a soldier's hands. Later shapes
 * cover earlier ones, so lights and lighter details come after the body they lie on.
 */
#include "bake/story/Motifs.h"

namespace bake::story {
namespace {

/// Variety that depends only on where the motif stands.
RandomStream ChanceAt(const Pen& pen) {
  // The factor 7 parts places less than a pixel from each other: 100.0 gives 700 and 100.2 gives
  // 701. Height plays no part, so two motifs at the same x vary alike.
  return RandomStream(RoundToInt(std::abs(pen.origin.x) * 7));
}

void Frond(const Pen& pen, Vec2 bend, Vec2 tip, float leaflet) {
  pen.Blade({}, bend, tip, leaflet * 0.07f);
  // Leaves the foot of the stem bare, then sets 18 pairs of leaflets from 0.12 to 0.97 of its
  // length.
  for (float t = 0.12f; t < 1.0f; t += 0.05f) {
    const Vec2 a = bend * t;
    const Vec2 b = Lerp(bend, tip, t);
    // Finds the point at t on the curve from the origin past `bend` to `tip`; halfway, that is
    // half of `bend` plus a quarter of `tip`. The line from a to b gives the stem's direction
    // there.
    const Vec2 root = Lerp(a, b, t);
    // Leaflets start at 0.57 of their full length, are longest about 0.4 of the way along and
    // shrink to a sixth near the tip.
    const Vec2 along = Normalized(b - a) * leaflet * Sin(Lerp(35.0f, 170.0f, t));
    // The two directions square to the stem, one for each side.
    for (const Vec2& out : {Vec2{-along.y, along.x}, Vec2{along.y, -along.x}}) {
      pen.Blade(root, root + out * 0.5f, root + out * 0.8f + along * 0.6f, leaflet * 0.085f);
    }
  }
}

void Window(const Pen& pen, Vec2 centre, Color light) {
  // The glow goes first, so that the pane stays sharp on top of it.
  pen.Tinted(light.WithAlpha(0.4f)).Glow(centre, 2.6f);
  pen.Tinted(light).At(centre).Box(-0.35f, -0.45f, 0.35f, 0.45f);
}

// Drawn about the centre of the head. The brim juts out to the right, the way the figures face.
void Helmet(const Pen& head) {
  head.Polygon({{-0.15f, -0.05f},
                {-0.155f, 0.04f},
                {-0.12f, 0.115f},
                {-0.05f, 0.155f},
                {0.04f, 0.155f},
                {0.11f, 0.12f},
                {0.14f, 0.06f},
                {0.175f, 0.025f},
                {0.02f, 0.0f}});
}

void Leg(const Pen& pen, Vec2 hip, Vec2 knee, Vec2 ankle, float bulk) {
  pen.Limb(hip, knee, 0.105f * bulk, 0.07f * bulk);
  pen.Limb(knee, ankle, 0.07f * bulk, 0.045f * bulk);
  pen.At(ankle, bulk)
      .Polygon(
          {{-0.06f, 0.03f}, {-0.07f, -0.08f}, {0.17f, -0.08f}, {0.16f, -0.035f}, {0.04f, 0.03f}});
}

}  // namespace

void Pine(const Pen& pen) {
  pen.Box(-0.2f, -1.0f, 0.2f, 3.0f);
  // Eight tiers, whose reach shrinks from 2.35 to about 0.5. Each is 2.4 high but the next starts
  // 1.05 further up, so they overlap and the trunk is hidden between them.
  for (float y = 1.2f; y < 9.0f; y += 1.05f) {
    const float reach = 0.25f * (10.6f - y);
    pen.Polygon({{-reach, y},
                 {0.0f, y + 0.3f},
                 {reach, y - 0.15f},
                 {reach * 0.3f, y + 1.2f},
                 {0.0f, y + 2.4f},
                 {-reach * 0.3f, y + 1.2f}});
  }
}

void Oak(const Pen& pen) {
  RandomStream random = ChanceAt(pen);
  pen.Limb({0.0f, -0.5f}, {0.1f, 3.0f}, 0.42f, 0.26f);
  for (const float x : {-2.4f, -0.5f, 2.2f}) pen.Limb({0.1f, 2.6f}, {x, 5.4f}, 0.22f, 0.08f);
  // Leaves scatter up to 1.25 from the centre of a clump whose solid part is 0.9 wide, which frays
  // its outline. All draws come from one stream, so changing a count reshapes the clumps that
  // follow.
  for (int clump = 0; clump < 26; ++clump) {
    const Vec2 centre = Vec2{0.0f, 6.2f} + random.InsideUnitCircle() * Vec2{3.7f, 2.2f};
    pen.Ellipse(centre, 0.9f, 0.6f);
    for (int leaf = 0; leaf < 30; ++leaf) {
      pen.Disc(centre + random.InsideUnitCircle() * Vec2{1.25f, 0.85f}, random.Range(0.08f, 0.22f));
    }
  }
}

void Palm(const Pen& pen) {
  const Vec2 crown{1.6f, 9.0f};
  pen.Blade({0.0f, -1.0f}, {0.0f, 5.0f}, crown * 1.03f, 0.2f);
  pen.Limb({0.75f, 6.2f}, crown, 0.15f, 0.13f);
  // Eight fronds, spread evenly about the upright. The bend is raised and the tip lowered, so they
  // arch and droop: at 15 degrees the bend lies 1.3 above the crown and the tip 0.2 below it.
  for (int angle = -15; angle <= 195; angle += 30) {
    const Vec2 out = Heading(angle);
    Frond(pen.At(crown), out * 2.4f + Vec2{0.0f, 0.7f}, out * Vec2{4.0f, 3.0f} - Vec2{0.0f, 1.0f},
          0.75f);
  }
}

void Fern(const Pen& pen) {
  // Six fronds that first rise and then spread: the bend takes little of the sideways direction
  // and the tip more than all of it.
  for (int angle = 30; angle <= 150; angle += 24) {
    Frond(pen, Heading(angle) * Vec2{0.4f, 1.1f}, Heading(angle) * Vec2{1.25f, 1.0f}, 0.15f);
  }
}

void Cottage(const Pen& pen, Color windows) {
  // One outline holds walls, overhanging eaves, roof and the low annex on the right. It starts at
  // -2 so that the house can stand on a slope.
  pen.Polygon({{-3.2f, -2},
               {-3.2f, 3},
               {-3.9f, 2.9f},
               {-2.2f, 5.6f},
               {2.2f, 5.6f},
               {3.9f, 2.9f},
               {3.2f, 3},
               {3.2f, 2.6f},
               {5.6f, 1.8f},
               {5.3f, 1.7f},
               {5.3f, -2}});
  pen.Box(1.0f, 5.0f, 1.7f, 6.6f);
  for (const float x : {-1.6f, 1.2f}) Window(pen, {x, 1.7f}, windows);
}

void Windmill(const Pen& pen, Color windows) {
  pen.Polygon({{-3, -2},
               {-1.7f, 10},
               {-2.1f, 10},
               {-1.3f, 11.8f},
               {0, 12.6f},
               {1.3f, 11.8f},
               {2.1f, 10},
               {1.7f, 10},
               {3, -2}});
  pen.Box(-3.5f, 3.4f, 3.5f, 3.7f);
  // Four sails, at 28, 118, 208 and 298 degrees. The lowest tip stays about 3.6 above the ground.
  for (int angle = 28; angle < 360; angle += 90) {
    // The turned pen has its origin at the hub, so a sail can be drawn as if it lay along the x
    // axis.
    const Pen sail = pen.At({0.0f, 10.8f}, 1.0f, angle);
    sail.Line({{0, 0}, {8.2f, 0}}, 0.13f);
    sail.Tinted(pen.color.WithAlpha(0.45f)).Box(2.0f, 0.0f, 8.0f, 1.6f);
    sail.Line({{2, 1.6f}, {8, 1.6f}}, 0.06f);
    // Steps of 1 are exact in a float, so the bar at 8 is drawn too and closes the sail.
    for (float x = 2.0f; x <= 8.0f; x += 1.0f) sail.Line({{x, 0}, {x, 1.6f}}, 0.06f);
  }
  Window(pen, {0.0f, 5.6f}, windows);
}

void Watchtower(const Pen& pen) {
  pen.Lattice({0, -1}, {0, 8.4f}, 2.0f, 1.2f, 3, 0.12f);
  pen.Box(-1.8f, 8.2f, 1.8f, 9.5f);
  for (const float x : {-1.65f, 1.65f}) pen.Line({{x, 9}, {x, 11}}, 0.07f);
  pen.Polygon({{-2.5f, 10.9f}, {0, 12.1f}, {2.5f, 10.9f}});
  // The parapet, up to 9.5, hides the guard's legs, and his head at about 10.5 stays below the
  // roof's edge.
  Person(pen.At({-0.2f, 8.75f}), Walker::Guard, 0.0f);
  // The lamp's housing ends at `kTowerLamp` and points slightly down to the right; it moves with
  // that constant.
  pen.Limb(kTowerLamp - Vec2{0.5f, -0.1f}, kTowerLamp, 0.2f, 0.28f);
}

void Headframe(const Pen& pen) {
  pen.Lattice({0, -1}, {0, 15}, 2.4f, 1.5f, 5, 0.17f);
  pen.Lattice({10, -1}, {1, 14.5f}, 0.5f, 0.4f, 10, 0.12f);
  pen.Box(-2.4f, 14.7f, 2.4f, 15.2f);
  // The wheel's pen has its unit at the rim, so directions can serve as points: 18 chords make the
  // circle and every second one starts with a spoke.
  const Pen wheel = pen.At({0, 17}, 2.1f);
  for (int angle = 0; angle < 360; angle += 20) {
    wheel.Line({Heading(angle), Heading(angle + 20)}, 0.07f);
    if (angle % 40 == 0) wheel.Line({{}, Heading(angle)}, 0.03f);
  }
  // The rope leaves from the wheel's rim, about 2.05 from its centre, and ends inside the shed,
  // whose shape hides the end.
  pen.Line({{1.5f, 18.4f}, {15, 4}}, 0.05f);
  pen.Polygon({{10, -1}, {10, 4}, {15, 6.2f}, {20, 4}, {20, -1}});
  pen.Limb({18, 4}, {18, 12}, 0.55f, 0.4f);
}

void Crane(const Pen& pen) {
  for (const float x : {-6.0f, 6.0f}) pen.Box(x - 0.55f, -1, x + 0.55f, 29);
  pen.Box(-6, 11, 6, 12.2f);
  pen.Line({{-6, 12}, {0, 27}, {6, 12}}, 0.25f);
  pen.Lattice({-15, 28}, {32, 28}, 1.1f, 0.9f, 18, 0.26f);
  pen.Line({{-6, 29}, {4, 42}, {6, 29}}, 0.35f);
  // The stays run from the masthead to both ends of the jib, so they must move with it.
  pen.Line({{-15, 29}, {4, 42}, {30, 29}}, 0.12f);
  pen.Line({{4, 42}, {18, 29}}, 0.12f);
  pen.Box(-13, 28.5f, -6, 32.5f);
  pen.Box(17, 24.8f, 21, 27.5f);
  pen.Line({{18, 25}, {17, 19}, {21, 19}, {20, 25}}, 0.09f);
  // The load is 6.4 wide, like a box from `Containers`, and its top covers the lower ends of the
  // ropes.
  pen.Box(15.8f, 16.6f, 22.2f, 19.1f);
}

void Containers(const Pen& pen) {
  const int height = ChanceAt(pen).Range(1, 5);
  for (int level = 0; level < height; ++level) {
    // Odd levels are shifted by half a unit, so the stack looks loosely piled.
    const float shift = level % 2 * 0.5f;
    // A box starts 0.1 below its level, which closes the seam to the one beneath: level 1 reaches
    // from 2.5 to 5.2.
    pen.Box(-3.2f + shift, level * 2.6f - 0.1f, 3.2f + shift, level * 2.6f + 2.6f);
  }
}

void WireFence(const Pen& pen, float length, float postSpacing) {
  RandomStream random = ChanceAt(pen);
  // The last span is drawn in full, so the wires may pass `length`: with 10 and a spacing of 3,
  // posts stand at 0, 3, 6 and 9 and the wires end at 12. The spacing must be above zero, or the
  // loop would not end.
  for (float x = 0.0f; x < length; x += postSpacing) {
    pen.At({x, 0}, 1.0f, random.Range(-2.0f, 2.0f))
        .Line({{0, -0.6f}, {0, 1.5f}, {0.22f, 1.8f}}, 0.04f);
    for (const float y : {0.35f, 0.85f, 1.35f}) {
      const float sag = random.Range(0.03f, 0.12f);
      // The sag is zero at both posts and full midway, so neighbouring spans meet although each
      // has its own sag.
      const auto wire = [&](float t) { return Vec2{x + postSpacing * t, y - sag * Sin(180 * t)}; };
      // Twelve straight pieces stand in for the curve, with a barb of two crossed strokes at the
      // start of each.
      for (int barb = 0; barb < 12; ++barb) {
        pen.Line({wire(barb / 12.0f), wire((barb + 1) / 12.0f)}, 0.006f);
        for (const float turn : {55.0f, 120.0f}) {
          pen.At(wire(barb / 12.0f), 1.0f, turn).Line({{-0.03f, 0}, {0.03f, 0}}, 0.005f);
        }
      }
    }
  }
}

void Truck(const Pen& pen, Color lamps) {
  // The beam goes first, so that the truck's front covers its root.
  pen.Tinted(lamps.WithAlpha(0.16f)).Polygon({{3.5f, 1.4f}, {7.2f, 1.8f}, {7.2f, 0}, {3.5f, 1.2f}});
  pen.Polygon({{-3.4f, 0.9f},
               {-3.4f, 2.9f},
               {-3.1f, 3.2f},
               {-1.9f, 3.1f},
               {-0.8f, 3.2f},
               {0.4f, 3.15f},
               {0.6f, 2.9f},
               {0.6f, 1.3f},
               {0.8f, 1.3f},
               {0.8f, 2.6f},
               {2.0f, 2.6f},
               {2.3f, 1.85f},
               {3.5f, 1.7f},
               {3.55f, 1.0f},
               {3.75f, 0.95f},
               {3.75f, 0.7f},
               {-2.8f, 0.7f}});
  // The wheels reach 0.02 below zero, so they touch the ground without a gap.
  for (const float x : {-2.4f, -1.15f, 2.6f}) pen.Disc({x, 0.55f}, 0.57f);
  pen.Tinted(lamps.WithAlpha(0.45f))
      .Polygon({{1.15f, 1.9f}, {1.15f, 2.4f}, {1.85f, 2.4f}, {2.05f, 1.9f}});
  pen.Tinted(lamps).Glow({3.55f, 1.3f}, 1.3f);
}

void Tank(const Pen& pen, float gunElevation) {
  pen.Limb({-2.6f, 0.55f}, {2.6f, 0.55f}, 0.55f, 0.55f);
  pen.Polygon({{-3.4f, 1.0f}, {-3.2f, 1.65f}, {2.0f, 1.65f}, {3.5f, 1.1f}, {3.4f, 0.95f}});
  pen.Polygon(
      {{-1.6f, 1.6f}, {-2.1f, 1.95f}, {-2.0f, 2.45f}, {0.5f, 2.55f}, {1.4f, 2.2f}, {1.2f, 1.6f}});
  pen.Box(-1.2f, 2.4f, -0.3f, 2.75f);
  pen.Limb({-1.2f, 2.7f}, {-1.5f, 3.35f}, 0.06f, 0.05f);
  pen.Blade({-1.9f, 2.3f}, {-1.95f, 3.6f}, {-2.5f, 4.7f}, 0.025f);
  // The gun turns about a point inside the turret, which hides its base when it is raised or
  // lowered. The muzzle uses the same pen and turns along.
  const Pen gun = pen.At({1.1f, 2.1f}, 1.0f, gunElevation);
  gun.Limb({}, {3.9f, 0}, 0.15f, 0.08f);
  gun.Box(3.55f, -0.13f, 4.0f, 0.13f);
  // Wheels in the hull's own colour would vanish in the silhouette, so they are lighter, with hubs
  // in the hull's colour.
  const Pen detail = pen.Tinted(pen.color.Scaled(1.35f));
  for (float x = -2.5f; x < 2.6f; x += 1.0f) {
    detail.Disc({x, 0.52f}, 0.4f);
    pen.Disc({x, 0.52f}, 0.14f);
  }
}

// The origin lies in the cabin and the skids hang about 1.6 below it, so the pen belongs in the
// air, not on the ground.
void Helicopter(const Pen& pen) {
  pen.Polygon({{3.4f, -0.4f},
               {3.2f, 0.05f},
               {2.6f, 0.3f},
               {2.0f, 1.0f},
               {0.8f, 1.15f},
               {0.5f, 1.6f},
               {-1.8f, 1.55f},
               {-2.4f, 0.8f},
               {-7.2f, 0.75f},
               {-8.2f, 2.3f},
               {-8.7f, 2.3f},
               {-7.9f, 0.3f},
               {-2.8f, -0.25f},
               {-1.6f, -0.95f},
               {2.5f, -0.95f}});
  pen.Line({{-1.6f, -1.55f}, {2.2f, -1.55f}, {2.6f, -1.3f}}, 0.06f);
  for (const float x : {-0.9f, 1.4f}) pen.Line({{x, -0.9f}, {x, -1.55f}}, 0.06f);
  pen.Line({{0, 1.5f}, {0, 2.25f}}, 0.12f);
  pen.Blade({0, 2.2f}, {3, 2.25f}, {6.4f, 2.45f}, 0.07f);
  pen.Blade({0, 2.2f}, {-3, 2.25f}, {-6.4f, 2.45f}, 0.07f);
  // A faint disc over the full sweep suggests turning rotors, while two solid blades keep the
  // outline clear.
  const Pen blur = pen.Tinted(pen.color.WithAlpha(0.2f));
  blur.Ellipse({0, 2.3f}, 6.8f, 0.4f);
  blur.Disc({-8.4f, 2.0f}, 1.15f);
  const Pen glass = pen.Tinted(colors::kWhite.WithAlpha(0.4f));
  glass.Polygon({{1.4f, 0.05f}, {1.4f, 0.8f}, {1.9f, 0.8f}, {2.5f, 0.05f}});
  glass.Box(-0.6f, 0.05f, 0.9f, 0.75f);
}

void Ship(const Pen& pen) {
  // The hull reaches down to -6, so with the pen at the waterline its lower part lies under water.
  pen.Polygon({{-34, -6}, {-37, 6}, {26, 5.5f}, {28, 7.5f}, {40, 8.5f}, {33, -6}});
  pen.Polygon({{-33, 5},
               {-33, 13},
               {-30, 13},
               {-30.5f, 21},
               {-27.5f, 21},
               {-27, 16},
               {-25, 16},
               {-25, 19},
               {-19, 19},
               {-20, 16.5f},
               {-20, 5}});
  for (const float x : {-22.5f, 32.0f}) {
    // The mast at the stern rises to 26 and the one at the bow to 17; the sign of x tells them
    // apart.
    pen.Line({{x, 6}, {x, x < 0 ? 26.0f : 17.0f}}, 0.22f);
    pen.At({x, x < 0 ? 23.0f : 14.5f}).Line({{-1.8f, 0}, {1.8f, 0}}, 0.14f);
  }
  // Six stacks, 7.2 apart and about 6.1 wide. `Containers` takes its chance from the moved pen's
  // place, so their heights can differ.
  for (float x = -14.0f; x < 24.0f; x += 7.2f) Containers(pen.At({x, 5.4f}, 0.95f));
}

// Faces right. `stride` spreads the feet and swings free arms: at 1 the ankles lie at 0.3 and
// -0.34, at 0 both are under the body.
void Person(const Pen& pen, Walker kind, float stride) {
  const float stoop = kind == Walker::Prisoner ? 0.13f : kind == Walker::Bundle ? 0.09f : 0.02f;
  const Vec2 hip{0.0f, 0.92f};
  const Vec2 shoulder{stoop, 1.38f};
  // Stooping moves the head twice as far forward as the shoulder and lowers it: 0.13 puts it at
  // 0.28, 1.595.
  const Vec2 head{stoop * 2.0f + 0.02f, 1.66f - stoop * 0.5f};
  Leg(pen, hip, {0.2f * stride, 0.52f}, {0.3f * stride, 0.09f}, 1.0f);
  Leg(pen, hip, {-0.08f * stride, 0.5f}, {-0.34f * stride, 0.11f}, 1.0f);
  pen.Limb(hip, shoulder, 0.125f, 0.14f);
  pen.Line({shoulder, head}, 0.05f);
  pen.Ellipse(head, 0.095f, 0.115f);
  // Kinds that hold something, or whose arms are fixed, draw them here and return. Those that
  // break get the swinging arms below, and so would a new kind without a case.
  switch (kind) {
    case Walker::Guard:
      Helmet(pen.At(head, 0.9f));
      pen.Line({shoulder, {0.05f, 1.08f}, {0.36f, 1.2f}}, 0.05f);
      return Rifle(pen.At({0.22f, 1.14f}, 1.0f, 18.0f));
    case Walker::Prisoner:
      return pen.Line({shoulder, {-0.14f, 1.13f}, {-0.2f, 0.9f}}, 0.048f);
    case Walker::Bundle:
      pen.Limb({-0.2f, 1.1f}, {-0.12f, 1.42f}, 0.2f, 0.17f);
      // The staff passes through the hand, which the next line ends at 0.44, 1.14.
      pen.Line({{0.55f, 0.0f}, {0.42f, 1.4f}}, 0.016f);
      return pen.Line({shoulder, {0.2f, 1.12f}, {0.44f, 1.14f}}, 0.045f);
    case Walker::Woman:
      // The skirt is drawn over the legs, so below its hem at about 0.35 the stride still shows.
      pen.Polygon({{-0.13f, 1.05f}, {0.13f, 1.05f}, {0.3f, 0.36f}, {-0.33f, 0.33f}});
      pen.Disc(head + Vec2{-0.11f, 0.03f}, 0.06f);
      break;
    case Walker::Villager:
      break;
  }
  pen.Line({shoulder, {0.14f * stride, 1.1f}, {0.33f * stride, 0.9f}}, 0.043f);
  pen.Line({shoulder, {-0.17f * stride, 1.12f}, {-0.24f * stride, 0.86f}}, 0.043f);
}

// A fixed pose with one knee raised: the front sole is about 0.2 above the other, so he should
// stand with that foot on a stone or a rise.
void Soldier(const Pen& pen) {
  Leg(pen, {-0.02f, 0.93f}, {-0.08f, 0.5f}, {-0.19f, 0.08f}, 1.18f);
  Leg(pen, {0.03f, 0.94f}, {0.39f, 0.73f}, {0.38f, 0.31f}, 1.18f);
  pen.Polygon({{-0.15f, 0.9f},
               {-0.13f, 1.42f},
               {-0.04f, 1.53f},
               {0.1f, 1.5f},
               {0.19f, 1.36f},
               {0.19f, 1.2f},
               {0.23f, 1.19f},
               {0.23f, 1.04f},
               {0.15f, 1.02f},
               {0.14f, 0.9f}});
  // The pack, its bed roll and the radio's aerial.
  pen.Polygon({{-0.1f, 1.04f},
               {-0.31f, 1.02f},
               {-0.36f, 1.07f},
               {-0.37f, 1.22f},
               {-0.33f, 1.24f},
               {-0.32f, 1.42f},
               {-0.26f, 1.48f},
               {-0.1f, 1.47f}});
  pen.Disc({-0.24f, 0.96f}, 0.075f);
  pen.Blade({-0.26f, 1.45f}, {-0.27f, 1.75f}, {-0.38f, 2.02f}, 0.007f);
  // Profile and helmet share this pen, so moving its origin moves the whole head.
  const Pen head = pen.At({0.06f, 1.69f});
  head.Polygon({{-0.09f, -0.2f},
                {-0.09f, 0.05f},
                {0.1f, 0.05f},
                {0.1f, -0.01f},
                {0.128f, -0.052f},
                {0.102f, -0.062f},
                {0.098f, -0.125f},
                {0.035f, -0.135f},
                {0.025f, -0.2f}});
  Helmet(head.At({-0.005f, 0.0f}, 0.92f));
  pen.Limb({0.08f, 1.4f}, {0.27f, 1.2f}, 0.07f, 0.056f);
  // The forearm starts where the upper arm ends. Its hand lies just under the rifle's fore-end, so
  // arm, rifle and tilt must be changed together.
  pen.Limb({0.27f, 1.2f}, {0.53f, 1.19f}, 0.054f, 0.04f);
  Rifle(pen.At({0.3f, 1.29f}, 1.05f, -14.0f));
}

// The origin lies by the grip, about which callers tilt the rifle. The butt ends at -0.32 and the
// muzzle at 0.62.
void Rifle(const Pen& pen) {
  pen.Polygon({{-0.32f, -0.08f},
               {-0.32f, 0.04f},
               {0.4f, 0.04f},
               {0.4f, -0.015f},
               {0.16f, -0.03f},
               {0.17f, -0.11f},
               {0.2f, -0.18f},
               {0.14f, -0.2f},
               {0.1f, -0.12f},
               {0.09f, -0.035f},
               {0.02f, -0.035f},
               {-0.02f, -0.13f},
               {-0.06f, -0.12f},
               {-0.04f, -0.02f}});
  pen.Line({{0.4f, 0.015f}, {0.62f, 0.015f}}, 0.011f);
  pen.Polygon({{0.44f, 0.02f}, {0.47f, 0.085f}, {0.485f, 0.02f}});
  pen.Box(0.0f, 0.06f, 0.15f, 0.1f);
  // Joins the sight to the body, overlapping both so that no light shows between them.
  pen.Box(0.05f, 0.03f, 0.1f, 0.07f);
}

}  // namespace bake::story

/*
 * Builds the town's larger landmarks and its street dressing out of simple meshes. Private helpers
 * model a part around the origin, and the public functions move, tint and combine such parts into
 * one `Piece`. Homes extend `MudHouse`, so what they add relies on its roof height, its parapet
 * and the gap it leaves for stairs. Seeds pick colours and variants by remainder.
 */
#include "bake/places/compound/Landmarks.h"

#include "bake/places/compound/MudBrick.h"
#include "bake/places/scenery/Camp.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kDyes[] = {Color::Hex(0xC4503A), Color::Hex(0x3E9494), Color::Hex(0xE8B048),
                           Color::Hex(0x5470A8)};
constexpr Color kCream = Color::Hex(0xF4ECD8);
// `Home` picks from these with `seed % 3`, so a change in their number must be made there too.
constexpr Color kWashes[] = {{1.0f, 1.0f, 1.0f}, {1.1f, 1.16f, 1.26f}, {1.0f, 0.86f, 0.76f}};

// The seed must not be negative, since a negative remainder would index before the array.
Color Dye(int seed) { return kDyes[seed % 4]; }

/// Teeth along x.
Mesh Merlons(float length, float thickness) {
  // The pitch is stretched so that whole teeth fill the length exactly. A length of 9 gives 5
  // teeth at a pitch of 1.8, centred from x = -3.6 to 3.6.
  const int count = std::max(2, static_cast<int>(length / 1.6f));
  const float pitch = length / count;
  return Bottomless(Slab({pitch * 0.55f, 0.6f, thickness}))
      .Move(kRight * (pitch - length) * 0.5f)
      .Repeat(count, kRight * pitch);
}

/// A cloth that hangs from the origin and faces +z, with a lozenge woven into it.
Mesh Hanging(Vec2 size, Color color) {
  const Vec3 middle = kDown * size.y * 0.5f;
  Mesh cloth = Panel(size, middle).Tint(color);
  // The smaller lozenge lies further forward, at 0.032 against 0.017, so that neither shares a
  // plane with the other or with the cloth.
  for (const float scale : {0.55f, 0.3f}) {
    cloth.Add(Panel(Vec2(size.x * scale), kZero)
                  .Turn(0, 0, 45)
                  .Move(middle + kForward * (0.05f - 0.06f * scale))
                  .Tint(scale > 0.5f ? kCream : color.Scaled(0.6f)));
  }
  return cloth;
}

/// A crenellated block with arrow slits.
Piece Bastion(Vec3 size) {
  Piece block;
  block.Solid(Bottomless(Slab(size + kUp * 0.5f)).Move(kDown * 0.5f), kMudBrick);
  block.Add(
      Slab({size.x + 0.4f, 0.35f, size.z + 0.4f}).Move(kUp * (size.y - 0.3f)).Tint(kWashes[1]),
      kMudBrick);
  // Odd sides swap width and depth: on a 16 by 9 m block, side 0 is 16 long and 4.5 out, side 1 is
  // 9 long and 8 out. Parts are moved out before they are turned, so the turn carries them round
  // to their side.
  for (int side = 0; side < 4; ++side) {
    const float length = side % 2 ? size.z : size.x, out = (side % 2 ? size.x : size.z) * 0.5f;
    block.Add(Merlons(length, 0.4f).Move({0, size.y, out - 0.1f}).Turn(0, side * 90.0f, 0),
              kMudBrick);
    block.Add(Panel({0.4f, 1.1f}, {length * 0.2f, size.y - 1.6f, out + 0.04f})
                  .MirrorX()
                  .Turn(0, side * 90.0f, 0)
                  .Tint(Color::Hex(0xFFB858)),
              kGlow);
  }
  return block;
}

/// Round arches in a row along x, 3 m to each.
Mesh Arcade(int bays) {
  std::vector<Vec2> bay{
      {1.5f, -0.3f}, {1.5f, 4.0f}, {-1.5f, 4.0f}, {-1.5f, -0.3f}, {-1.15f, -0.3f}};
  // The arc carries the outline over the opening from its left foot to its right: x is -1.15, 0
  // and 1.15 at 0, 90 and 180 degrees, with the crown at 3.3.
  for (int angle = 0; angle <= 180; angle += 45)
    bay.emplace_back(-1.15f * Cos(angle), 2.2f + 1.1f * Sin(angle));
  bay.emplace_back(1.15f, -0.3f);
  return Extrude(bay, 0.5f).Move(kRight * (1.0f - bays) * 1.5f).Repeat(bays, kRight * 3.0f);
}

Piece Awning(float width, Color color) {
  const float x = width * 0.5f;
  Mesh cloth = Mesh().AddQuad({-x, 2.35f, 1.7f}, {x, 2.35f, 1.7f}, {x, 2.85f, 0}, {-x, 2.85f, 0});
  cloth.Add(Panel({width, 0.22f}, {0, 2.24f, 1.7f}));
  return Piece()
      .Add(cloth.TwoSided().Tint(color), kCanvas)
      .Near(Tube({{x, 1.5f, 0}, {x, 2.35f, 1.7f}}, {0.04f}, 3, false).MirrorX(), kPlanks);
}

}  // namespace

Piece Keep() {
  Piece keep = Bastion({16.0f, 7.5f, 9.0f});
  keep.Put(Bastion({5.5f, 15.0f, 5.5f}), {0, 0, -1.0f});
  keep.Solid(Arcade(5).Move(kForward * 7.3f).Tint(kWashes[1]), kMudBrick);
  // The balcony floor starts at z = 4.45, 5 cm inside the front wall, and reaches over the arcade.
  // Its top, at 4.3, is also the height of the "Balcony" marker, so the two must move together.
  keep.Solid(Slab({15.4f, 0.3f, 3.3f}).Move({0, 4.0f, 6.1f}).Tint(kWashes[1]), kMudBrick);
  keep.Add(Panel({2.4f, 3.0f}, {0, 1.5f, 4.54f}).Tint(paint::kDarkWood), kPlanks);
  keep.Add(Hanging({2.2f, 5.0f}, Dye(0)).Move({0, 12.6f, 1.82f}), kCanvas);
  for (const float x : {-6.0f, 6.0f}) {
    keep.Add(Hanging({1.3f, 2.5f}, Dye(0)).Move({x, 7.1f, 4.58f}), kCanvas);
    keep.Near(Hanging({1.6f, 2.2f}, Dye(1)).Move({x * 0.75f, 3.1f, 4.56f}), kCanvas);
    keep.Put(HangingLamp(), {x * 0.5f, 3.85f, 6.0f});
  }
  keep.Light({.position = {0, 9.0f, 5.0f}, .range = 12.0f, .halo = 0.0f});
  return keep.Mark("Balcony", {0, 4.3f, 6.4f});
}

Piece WaterTower() {
  constexpr float kDeck = 8.0f;
  const Vec3 foot{2.2f, -0.3f, 2.2f}, top{1.5f, kDeck, 1.5f};
  // One leg and one side's bracing are modelled, and `Radial` repeats them. Mirroring an end point
  // in x carries a brace across to the neighbouring leg.
  const Vec3 knee = Lerp(foot, top, 0.5f), mirror{-1, 1, 1};
  Piece tower;
  tower.Solid(Tube({foot, top}, {0.16f}, 4, false).Radial(4), kRust);
  Mesh braces = Tube({knee, knee * mirror}, {0.07f}, 3, false);
  braces.Add(Tube({knee, top * mirror}, {0.05f}, 3, false).MirrorX());
  tower.Add(braces.Radial(4), kRust);
  const Mesh tank =
      Lathe({{0, -0.5f}, {2.5f, 0}, {2.5f, 3.2f}, {2.7f, 3.2f}, {0, 4.4f}}, 10, 30.0f);
  tower.Add(Mesh(tank).Move(kUp * kDeck).Tint(Color::Hex(0x6CA8A4)), kCorrugated);
  return tower.Put(HangingLamp(), kUp * (kDeck - 0.6f));
}

Piece Cistern(Vec2 size) {
  constexpr float kRim = 0.5f, kHeight = 0.75f;
  Mesh rim = Slab({size.x, kHeight, kRim}).Move(kForward * (size.y - kRim) * 0.5f).Radial(2);
  // The side slabs lose both rim widths so that they fit between the end slabs. The water below
  // runs on to the middle of the rim, which leaves no gap at its edge.
  rim.Add(Slab({kRim, kHeight, size.y - 2 * kRim}).Move(kRight * (size.x - kRim) * 0.5f).MirrorX());
  Piece basin = Piece().Add(Bottomless(rim).Tint({1.3f, 1.2f, 1.05f}), kMasonry.Tiled(2.0f));
  basin.Add(Bottomless(Slab({size.x - kRim, 0.55f, size.y - kRim})).Tint(Color::Hex(0x3C98A0)),
            kConcrete);
  basin.Solid(Lathe({{0.3f, 0.5f}, {0.18f, 1.2f}, {0.75f, 1.5f}, {0, 1.42f}}, 6).Tint(kCream),
              kConcrete);
  return basin.Block(Slab({size.x, kHeight, size.y}), kMasonry);
}

Piece Home(Vec3 size, int seed) {
  const Vec3 half = size * 0.5f;
  Piece home = MudHouse(size, seed);
  // Matching on the texture leaves the colours of doors, windows and beams alone.
  for (Piece::Part& part : home.parts) {
    if (part.finish.texture == kMudBrick.texture) part.mesh.Tint(kWashes[seed % 3]);
  }
  home.Put(Awning(size.x * 0.6f, Dye(seed)), {0, 0, half.z});
  home.Put(Jars(), {half.x - 1.2f, 0, half.z + 0.45f}, seed * 40.0f);
  home.Near(
      Hanging({1.2f, 1.3f}, Dye(seed + 1)).Move({1.0f - half.x, size.y + 0.7f, half.z + 0.06f}),
      kCanvas);
  // The back right corner keeps the roof fixture clear of the back left one, where `MudHouse`
  // leaves room for stairs.
  const Vec3 corner{half.x - 1.5f, size.y, 1.5f - half.z};
  if (seed % 2) {
    return home.Solid(Bottomless(Cylinder(0.8f, 1.7f, 7)).Move(corner).Tint(paint::kBlue),
                      kCorrugated);
  }
  // A wind catcher.
  home.Solid(Bottomless(Slab({1.6f, 3.0f, 1.6f})).Move(corner).Tint(kWashes[seed % 3]), kMudBrick);
  // `Radial` turns about the origin, so the vents must be copied to all four sides before they are
  // moved to the corner.
  const Mesh vents =
      Panel({0.26f, 1.1f}, {-0.45f, 2.2f, 0.83f}).Repeat(3, kRight * 0.45f).Radial(4);
  return home.Add(Mesh(vents).Move(corner).Tint(paint::kSoot), kMudBrick);
}

Piece HomeWithStairs(Vec3 size, int seed) {
  // Must equal `kStairGap` in `MudHouse`, or the landing won't match the gap in the parapet.
  constexpr float kWidth = 1.8f;
  // For a 10 by 3.2 by 7 m home, the run is 5.12, the edge -3.2 and z -4.4. The steps start at x =
  // 1.92 and climb toward -x to a landing that spans x = -5 to -3.2, level with the roof.
  const float run = size.y * 1.6f, edge = kWidth - size.x * 0.5f, z = -(size.z + kWidth) * 0.5f;
  Piece home = Home(size, seed);
  home.Put(Stairs({kWidth, size.y, run}, kMudBrick), {edge + run, 0, z}, -90.0f);
  return home.Solid(Bottomless(Slab({kWidth, size.y, kWidth})).Move({edge - kWidth * 0.5f, 0, z}),
                    kMudBrick);
}

Piece Rampart(float length) {
  constexpr float kHeight = 4.4f;
  const Mesh wall =
      ExtrudeSide({{-0.75f, -1.0f}, {0.75f, -1.0f}, {0.45f, kHeight}, {-0.45f, kHeight}}, length);
  Piece rampart = Piece().Solid(Bottomless(wall), kMudBrick);
  rampart.Add(Merlons(length, 0.9f).Move(kUp * kHeight), kMudBrick);
  const Mesh buttress =
      ExtrudeSide({{-1.3f, -1.0f}, {1.3f, -1.0f}, {0.6f, 3.6f}, {-0.6f, 3.6f}}, 0.9f);
  return rampart.Solid(Bottomless(buttress).Tint(kWashes[2]), kMudBrick);
}

Piece RuinedWall(float length, int seed) {
  constexpr int kSteps = 6;
  std::vector<Vec2> outline{{length * 0.5f, -0.6f}, {-length * 0.5f, -0.6f}};
  Piece ruin;
  for (int i = 0; i < kSteps; ++i) {
    // Each step drops by 0.42 and regains at most 0.35 while `Hash` stays within 0 to 1, so the
    // top keeps falling toward +x.
    const float top = 2.9f - 0.42f * i + 0.35f * Hash(i, seed);
    const float x = length * (i / float{kSteps} - 0.5f);
    outline.emplace_back(x, top);
    outline.emplace_back(x + length / kSteps * 0.8f, top - 0.05f);
    ruin.Near(Bottomless(Box({0.5f, 0.3f, 0.28f}))
                  .Turn(10.0f, i * 67.0f, 0)
                  .Move({x + 1.0f, 0.05f, (i % 2 ? 1.0f : -1.0f) * (0.6f + Hash(seed, i))}),
              kMudBrick);
  }
  return ruin.Solid(Bottomless(Extrude(outline, 0.6f)), kMudBrick);
}

Piece Bunting(Vec3 from, Vec3 to) {
  const int count = static_cast<int>(Distance(from, to) / 0.8f);
  // The sag peaks halfway, at 3.2 * 0.25 = 0.8. Ends less than 0.8 apart give a count of 0, and
  // then the loop that divides by it doesn't run.
  const auto at = [&](float t) { return Lerp(from, to, t) + kDown * 3.2f * t * (1.0f - t); };
  Mesh flags;
  for (int i = 0; i < count; ++i) {
    const Vec3 a = at(static_cast<float>(i) / count), b = at((i + 1.0f) / count);
    flags.Add(Mesh().AddTriangle(a, b, (a + b) * 0.5f + kDown * 0.55f).TwoSided().Tint(Dye(i)));
  }
  return Piece().Near(flags, kCanvas);
}

Piece RugRack(int seed) {
  Piece rack;
  rack.Near(Post({1.6f, 2.3f, 0}, 0.09f).MirrorX().Add(Box({3.4f, 0.07f, 0.07f}).Move(kUp * 2.2f)),
            kPlanks);
  for (int i = 0; i < 2; ++i) {
    rack.Add(Hanging({1.35f, 1.9f}, Dye(seed + i))
                 .Move(kForward * 0.04f)
                 .Radial(2)
                 .Move({i * 1.5f - 0.75f, 2.22f, 0}),
             kCanvas);
  }
  return rack.Block(Slab({3.2f, 2.2f, 0.12f}), kCanvas);
}

Piece Handcart() {
  Mesh cart =
      Box({1.2f, 0.4f, 1.9f}).Add(Beam({0.5f, 0, 0.9f}, {0.45f, 0, 2.1f}, 0.07f, 0.07f).MirrorX());
  // The bed is tilted before the wheels join the mesh, so the wheels stay level and, with radius
  // and centre height both 0.5, just touch the ground.
  cart.Turn(18.0f, 0, 0).Move(kUp * 0.75f);
  cart.Add(
      Rod({0.62f, 0.5f, -0.1f}, {0.72f, 0.5f, -0.1f}, 0.5f, 8).MirrorX().Tint(paint::kDarkWood));
  return Piece().Near(cart, kPlanks).Block(Slab({1.4f, 1.1f, 1.9f}), kPlanks);
}

/// The iron gate that shuts the citadel's arches, which are 4 m wide.
const Recipe kPortcullis("Props/Portcullis", [] {
  Mesh bars = Slab({0.07f, 4.5f, 0.07f}).Move(kRight * -1.8f).Repeat(10, kRight * 0.4f);
  bars.Add(Box({4.0f, 0.1f, 0.1f}).Move(kUp * 0.5f).Repeat(5, kUp * 0.85f));
  Piece gate = Piece().Add(bars, kRust);
  gate.Add(Decal(Sign::Warning, {0.8f, 0.8f}, {0, 1.8f, 0.07f}).Radial(2), kSigns);
  gate.ToModel().Save("Props/Portcullis");
});

}  // namespace bake

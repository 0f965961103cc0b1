/*
 * Builds the props that stand for places in the port, each put together from tinted meshes in a
 * fresh Piece that is returned by value. The functions keep no state between calls and can be
 * called in any order; what varies comes in through sizes, colours and seeds. Pieces are modelled
 * around their own origin with the ground at y = 0, and the caller sets them in the world.
 * WindowsAround serves both offices and hill houses, while Kerb edges the office walls and the
 * tower's deck.
 */
#include "bake/places/port/Landmarks.h"

#include "bake/places/port/Harbour.h"
#include "bake/places/scenery/Camp.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kLitWindow = Color::Hex(0xFFD890);
constexpr Color kWeathered = Color::Hex(0xB0B4AC);
constexpr Finish kPlate = kSteel.Tiled(6.0f);

/// A row of windows on each of the four walls of a box.
Mesh WindowsAround(Vec2 size, float y, Vec2 pane, float proud) {
  // Spreads the windows evenly by rounding their number down and then stretching the step to fit.
  // A wall 8 long gets 3 with a step of 2.67, centred at -2.67, 0 and 2.67. The max keeps one
  // window on a wall shorter than 2.3 and the division off zero.
  const auto row = [&](float width, float depth) {
    const int count = std::max(1, static_cast<int>(width / 2.3f));
    const float step = width / count;
    return Card(pane)
        .Move({(step - width) * 0.5f, y, -depth * 0.5f - proud})
        .Repeat(count, kRight * step)
        .Radial(2);
  };
  // The second row swaps width and depth and is then turned by 90 degrees, which brings it onto
  // the two walls the first row left bare.
  return row(size.x, size.y).Add(row(size.y, size.x).Turn(0, 90, 0));
}

/// A low wall just inside the edge of a roof.
Mesh Kerb(Vec2 size, float y, float height) {
  // This pair runs the full width. The other pair is shorter by 0.4, twice the thickness, so the
  // four meet at the corners without overlapping.
  const Mesh along = Slab({size.x, height, 0.2f}).Move({0, y, size.y * 0.5f - 0.1f}).Radial(2);
  return Bottomless(
      Slab({0.2f, height, size.y - 0.4f}).Move({size.x * 0.5f - 0.1f, y, 0}).Radial(2).Add(along));
}

}  // namespace

// The roof is at storeys * 3.2, so two storeys end at 6.4. Whoever sets something on the roof has
// to work out the same height.
Piece OfficeBlock(Vec2 size, int storeys, Color color) {
  constexpr float kStorey = 3.2f;
  const float top = storeys * kStorey;
  Piece office;
  office.Solid(Bottomless(Slab({size.x, top, size.y})).Tint(color), kConcrete);
  // Growing the size by 0.16 brings the kerb 0.08 out from the walls, and it reaches 0.25 below
  // and above the roof line, so none of its faces shares a plane with the block.
  office.Solid(Kerb(size + 0.16f, top - 0.25f, 0.5f).Tint(paint::kBlue), kConcrete);
  office.Add(Kerb(size + 0.1f, 0.0f, 0.7f).Tint(paint::kBlue), kConcrete);
  for (int storey = 0; storey < storeys; ++storey) {
    const float y = storey * kStorey + 1.85f;
    // The dark pane is 0.2 larger each way and lies 0.03 behind the glowing one, which leaves a
    // frame 0.1 wide around the light. At equal depth the two would flicker.
    office.Near(WindowsAround(size, y, {1.5f, 1.2f}, 0.02f).Tint(paint::kGunmetal), kSteel);
    office.Add(WindowsAround(size, y, {1.3f, 1.0f}, 0.05f).Tint(Color::Hex(0xC8A060)), kGlow);
  }
  return office.Add(
      Bottomless(Slab({1.6f, 2.5f, 0.3f})).Move({0, 0, size.y * 0.5f}).Tint(paint::kBlue),
      kCorrugated);
}

Piece SignalTower(float height) {
  constexpr float r = 1.5f;
  Piece tower;
  tower.Solid(Beam({r + 0.7f, 0, r + 0.7f}, {r, height, r}, 0.3f, 0.3f).Radial(4).Tint(paint::kRed),
              kPlate);
  Mesh braces;
  for (int bay = 0; bay < 3; ++bay) {
    // Gives the spread of the leaning legs at the foot and the head of this bay, from 2.2 on the
    // ground to 1.5 at the top, so that the braces end on the legs. Bay 0 goes from 2.2 to 1.97. A
    // new lean for the legs needs the same change here.
    const float low = r + 0.7f * (3 - bay) / 3.0f, high = r + 0.7f * (2 - bay) / 3.0f;
    braces.Add(Tube({{low, height * bay / 3.0f, low}, {-high, height * (bay + 1) / 3.0f, high}},
                    {0.08f}, 3, false));
  }
  // One diagonal per bay was built on one side only; the mirror makes it a cross and the radial
  // copies carry it to all four sides.
  tower.Add(braces.MirrorX().Radial(4), kSteel);
  tower.Solid(Slab({r * 2.4f, 0.2f, r * 2.4f}).Move(kUp * (height - 0.2f)).Tint(paint::kZinc),
              kSteel);
  tower.Add(Kerb(Vec2(r * 2.4f), height, 0.3f).Tint(paint::kRed), kSteel);
  tower.Add(Tube({{r, height, -r}, {r, height + 5.0f, -r}}, {0.08f, 0.04f}, 3, false), kSteel);
  return tower.Light({{r, height + 5.1f, -r}, colors::kRed, 3.0f, 0.6f, kZero, 2.5f});
}

Piece StorageTank(float radius, float height, Color band) {
  constexpr int kSides = 14;
  Piece tank;
  tank.Solid(Bottomless(Cylinder(radius, height, kSides)).Tint(Color::Hex(0xE4E4DA)), kPlate);
  const auto hoop = [&](float from, float to) {
    // Uses as many sides as the tank, so the flats line up and the hoop stays 0.07 outside all the
    // way round. With another count, corners of the tank could poke through.
    return Lathe({{radius + 0.07f, from}, {radius + 0.07f, to}}, kSides);
  };
  tank.Add(hoop(height - 2.2f, height - 1.1f).Tint(band), kPlate);
  tank.Add(hoop(0.0f, 0.6f).Tint(paint::kGunmetal), kPlate);
  tank.Near(Decal(Sign::Flame, Vec2(1.5f), {0, 2.6f, radius + 0.06f}), kSigns);
  const float out = radius + 0.35f;
  // The pipe climbs 0.35 outside the wall, crosses above the rim and ends 1 m inside it, so the
  // radius has to be well over 1.
  return tank.Add(
      Tube({{out, 0, 0}, {out, height + 0.3f, 0}, {radius - 1, height + 0.3f, 0}}, {0.2f}, 4)
          .Turn(0, -50, 0)
          .Tint(paint::kAmber),
      kSteel);
}

Piece Lighthouse() {
  constexpr float kBand = 3.4f, kTop = kBand * 4.0f;
  Piece tower;
  for (int band = 0; band < 4; ++band) {
    // Each band starts with the radius the one below ended on, 2.6 to 2.35 and then 2.35 to 2.1,
    // so the tower tapers without steps. The two 0.25s must stay equal to the difference between
    // 2.6 and 2.35.
    tower.Add(
        Lathe({{2.6f - band * 0.25f, band * kBand}, {2.35f - band * 0.25f, (band + 1) * kBand}}, 8)
            .Tint(band % 2 ? paint::kRed : colors::kWhite),
        kConcrete);
  }
  tower.Add(Cylinder(2.3f, 0.4f)
                .Move(kUp * kTop)
                .Add(Cone(1.7f, 0.1f, 1.4f).Move(kUp * (kTop + 2.2f)))
                .Tint(paint::kGunmetal),
            kSteel);
  // Fills the space between the gallery, 0.4 thick, and the roof cone at 2.2. The light below sits
  // at 1.3, halfway up.
  tower.Add(Lathe({{1.2f, kTop + 0.4f}, {1.2f, kTop + 2.2f}}, 8).Tint(kLitWindow), kGlow);
  return tower.Light({{0, kTop + 1.3f, 0}, kLitWindow, 12.0f, 1.0f, kZero, 12.0f});
}

Piece Breakwater(float length) {
  return Piece().Add(
      Bottomless(ExtrudeSide({{-5, -3}, {-3, 0.3f}, {3, 0.3f}, {5, -3}}, length)).Tint(kWeathered),
      kMasonry);
}

Piece RetainingWall(float length, float height, bool parapet) {
  const float half = length * 0.5f;
  Piece wall;
  // The body reaches 2.4 back under the ground it holds, and its top is 0.03 above that ground so
  // the two surfaces don't coincide.
  wall.Solid(Bottomless(BoxBetween({-half, 0, -2.4f}, {half, height + 0.03f, 0})).Tint(kWeathered),
             kConcrete);
  if (!parapet) return wall;
  wall.Solid(BoxBetween({-half, height - 0.1f, -0.3f}, {half, height + 0.6f, 0.1f}), kConcrete);
  wall.Add(ExtrudeSide({{0, 0}, {0.7f, 0}, {0, height - 0.1f}}, 0.7f), kConcrete);
  // Rises 3 m over the parapet's 0.6. A wall without a parapet has returned before this and stays
  // open at the top, as the head of a stairway needs.
  return wall.Fence(BoxBetween({-half, height, -0.3f}, {half, height + 3.0f, 0.1f}));
}

Piece PortGate(float width) {
  // Pillars are 1 wide, so their inner faces are exactly `width` apart. For 10 they span 5 to 6 on
  // either side.
  const float x = width * 0.5f + 0.5f;
  Piece gate;
  gate.Solid(Bottomless(Slab({1.0f, 6.0f, 1.0f})).Move(kRight * x).MirrorX(), kConcrete);
  gate.Add(Box({width + 3.0f, 1.3f, 1.4f}).Move(kUp * 6.6f).Tint(paint::kBlue), kCorrugated);
  gate.Add(Decal(Sign::Hazard, {width * 0.5f, 0.6f}, {0, 6.6f, 0.73f}).Radial(2), kSigns);
  return gate.Put(HangingLamp(), {2.5f, 5.9f, 0}, 0.0f, 1.4f)
      .Put(HangingLamp(), {-2.5f, 5.9f, 0}, 0.0f, 1.4f);
}

Piece Railway(float length) {
  const Mesh rails = Bottomless(Slab({length, 0.1f, 0.1f})).Move(kForward * 0.75f).Radial(2);
  // One sleeper per metre, the first half a metre in from the end. The count is cut to a whole
  // number, so the fraction of an uneven length is left bare at the +x end.
  const Mesh sleepers = Card({0.28f, 2.3f})
                            .Turn(90, 0, 0)
                            .Move({0.5f - length * 0.5f, 0.03f, 0})
                            .Repeat(static_cast<int>(length), kRight);
  return Piece().Add(rails, kRust).Near(Mesh(sleepers).Tint(paint::kDarkWood), kPlanks);
}

Piece Wagon(int seed) {
  constexpr float kBed = 1.1f;
  Piece wagon;
  wagon.Add(Box({7.6f, 0.35f, 2.5f}).Move(kUp * (kBed - 0.18f)), kRust)
      .Block(Slab({7.6f, kBed, 2.5f}), kRust);
  wagon.Add(Rod({2.6f, 0.5f, -0.85f}, {2.6f, 0.5f, 0.85f}, 0.45f).MirrorX().Tint(paint::kSoot),
            kSteel);
  if (seed % 2 == 0) return wagon.Put(Container(seed), kUp * kBed);
  // The tank's axis is 1.1 above the bed and its radius 1.2, so it sinks 0.1 into the bed and
  // doesn't seem to float.
  return wagon.Solid(
      Rod({-3.3f, kBed + 1.1f, 0}, {3.3f, kBed + 1.1f, 0}, 1.2f, 8).Tint(paint::kGunmetal), kPlate);
}

Piece Forklift() {
  Piece truck;
  truck.Add(ExtrudeSide({{-1.2f, 0.25f},
                         {0.9f, 0.25f},
                         {0.9f, 0.9f},
                         {-0.3f, 0.8f},
                         {-0.5f, 1.3f},
                         {-1.2f, 1.2f}},
                        1.2f)
                .Tint(paint::kAmber),
            kSteel);
  Mesh frame =
      Tube({{0.55f, 0.9f, 0.8f}, {0.55f, 2.1f, 0.5f}, {0.55f, 2.1f, -0.6f}, {0.55f, 1.2f, -0.7f}},
           {0.05f}, 3, false);
  frame.Add(Beam({0.35f, 0.1f, 1.05f}, {0.35f, 2.6f, 1.05f}, 0.12f, 0.12f));
  // MirrorX acts on everything in the frame so far: the cage, the mast and the forks. The roof and
  // the wheels already span both sides and are added after it, or they would be doubled.
  frame.Add(Beam({0.35f, 0.15f, 1.1f}, {0.35f, 0.15f, 2.1f}, 0.14f, 0.05f)).MirrorX();
  frame.Add(Box({1.2f, 0.06f, 1.2f}).Move({0, 2.13f, -0.05f}));
  frame.Add(Rod({-0.68f, 0.33f, 0.55f}, {0.68f, 0.33f, 0.55f}, 0.33f).Repeat(2, kForward * -1.3f));
  return truck.Near(frame.Tint(paint::kSoot), kSteel).Block(Slab({1.3f, 1.2f, 2.4f}), kSteel);
}

Piece CoveredCargo(Color color) {
  Piece cargo;
  cargo.Add(Bottomless(Slab({2.6f, 0.15f, 1.1f})), kPlanks)
      .Block(Slab({2.5f, 1.05f, 0.9f}), kCanvas);
  // Makes both the tarpaulin and its straps. A strap is the same profile, 0.08 wide and grown by
  // 0.015, so it follows the cloth just above its surface.
  const auto drape = [](float grown, float width) {
    return Bottomless(ExtrudeSide({{-0.5f - grown, 0.15f},
                                   {-0.38f - grown, 1.05f + grown},
                                   {0.38f + grown, 1.05f + grown},
                                   {0.5f + grown, 0.15f}},
                                  width));
  };
  cargo.Add(drape(0.0f, 2.4f).Tint(color), kCanvas);
  return cargo.Near(drape(0.015f, 0.08f).Move(kRight * 0.7f).MirrorX().Tint(paint::kSoot), kCanvas);
}

Piece HillHouse(int seed) {
  constexpr Color kWalls[] = {Color::Hex(0xF0E4C8), Color::Hex(0xE0B890), Color::Hex(0xB8CCCC)};
  const Vec2 size{7.0f + Hash(seed) * 4.0f, 6.0f};
  const float eaves = 4.0f + Hash(seed, 1) * 3.0f, ridge = eaves + 2.0f;
  Piece house;
  // The walls go down to y = -4, so that on a slope the downhill side still reaches the ground.
  house.Add(
      Bottomless(ExtrudeSide({{-3, -4}, {3, -4}, {3, eaves}, {0, ridge}, {-3, eaves}}, size.x))
          .Tint(kWalls[seed % std::size(kWalls)]),
      kConcrete);
  house.Add(PitchedRoof(size + 0.8f, eaves - 0.2f, ridge + 0.05f, 0.15f).Tint(Color::Hex(0xB86848)),
            kCorrugated);
  return house.Add(WindowsAround(size, eaves - 1.5f, {0.9f, 1.2f}, 0.05f).Tint(kLitWindow), kGlow);
}

}  // namespace bake

// The training ground: five lanes that run along +z from a firing line at z = 0, all at y = 0.
#include "bake/places/builder/Place.h"
#include "bake/places/scenery/Camp.h"
#include "bake/places/scenery/Nature.h"

namespace bake {
namespace {

using namespace finish;

constexpr Ground kTurf{"Grass", Color::Hex(0x5C7A3C), Color::Hex(0x84884A)};
constexpr Ground kMown{"Grass", Color::Hex(0x6A8A44), Color::Hex(0x7C8C48)};
constexpr Ground kYard{"Gravel", Color::Hex(0xB0A080), Color::Hex(0x9C8C6C)};
constexpr Ground kButt{"Sand", Color::Hex(0xC8A870), Color::Hex(0xB08E5C)};
constexpr Ground kApron{"Slabs", Color::Hex(0xB4B0A0), Color::Hex(0xA4A090), "Stone"};

constexpr int kLanes = 5;
constexpr int kMiddleLane = kLanes / 2;
constexpr float kLaneWidth = 4.0f;
constexpr float kLaneLength = 44.0f;
constexpr Color kTentGreen = Color::Hex(0x8C9868);

// The first point is repeated at the end to close the loop. RailFence in BuildLanes and WireFence
// in BuildYard follow the same corners, so a change here has to be made there too.
const Path kBounds = {{-22, -26}, {-22, 2}, {-13, 4},  {-13, 45}, {13, 45},
                      {13, 4},    {22, 2},  {22, -26}, {-22, -26}};

// Centres the lanes on x = 0, from -8 to 8 for five. This holds for an odd number of lanes only;
// four would run from -8 to 4.
float LaneX(int lane) { return (lane - kMiddleLane) * kLaneWidth; }

float Hills(Vec2 point) {
  // Isn't positive within x = -24 to 24 and z = -30 to 50, so the range itself stays level and the
  // hills rise around it.
  const float out = Rectangle({0, 10}, {48, 80})(point);
  return Ramp(0.0f, 26.0f, out) * (7.0f + 5.0f * Fractal(point / 26.0f, 2, 4));
}

Terrain Land() {
  Terrain land(160.0f, Hills, kTurf);
  const Area butt = Strip({{-16, 52}, {16, 52}}, 1.5f);
  // Raises the bank behind the targets to 4.5. Its slope is 6.5 long and starts near z = 44.75,
  // just past the end of the lanes.
  land.Limit(Rectangle({0, 12}, {46, 80}), 30.0f).Flatten(butt, 4.5f, 6.5f);
  // Banks along both sides, 2.2 high. Their slopes come down at x = 13, where the bounds run.
  for (const float x : {-17.5f, 17.5f}) land.Flatten(Strip({{x, 10}, {x, 46}}, 1.0f), 2.2f, 4.0f);
  land.Paint(Rectangle({0, 24}, {22, 46}), kMown)
      .Paint(Strip({{-12, 48.5f}, {12, 48.5f}}, 8.0f), kButt);
  land.Paint(Ragged(Rectangle({0, -12}, {34, 22}), 1.0f), kYard)
      .Paint(Strip({{0, -20}, {2, -60}}, 5.0f), kYard);
  for (int lane = 0; lane < kLanes; ++lane) {
    const Area worn = Strip({{LaneX(lane), 2}, {LaneX(lane), kLaneLength}}, 1.3f);
    land.Stain(Ragged(worn, 0.35f), kButt.patches.WithAlpha(0.55f), 0.5f);
  }
  for (const float z : {10.0f, 20.0f, 30.0f})
    land.Paint(Ragged(Rectangle({0, z}, {20, 2.5f}), 0.4f), kButt, 0.5f);
  // Painted after the yard and the mown grass, because it overlaps both and has to lie on top.
  land.Paint(Rectangle({0, -2.5f}, {22.5f, 7.5f}), kApron, 0.08f);
  for (const Vec2& crater : Path{{-6, 37}, {5, 26}, {-9, 16}, {3, 39}})
    land.Stain(Ragged(Circle(crater, 1.5f), 0.4f), Color::Hex(0x40382C, 0.55f), 0.9f);
  return land.Stain(Rectangle({0, -0.9f}, {21, 0.25f}),
                    paint::kAmber.Scaled(0.85f).WithAlpha(0.85f), 0.05f);
}

/// A plank wall with sandbags at its foot, to catch stray shots.
Piece Baffle() {
  Piece baffle = Piece().Solid(Bottomless(Slab({3.0f, 2.2f, 0.14f})), kPlanks);
  // One post is placed at the edge of the planks and mirrored to the other.
  return baffle.Add(Post({1.5f, 2.45f, 0}, 0.2f).MirrorX().Tint(paint::kDarkWood), kPlanks)
      .Put(Sandbags(2.6f, 0.6f), {0, 0, 0.45f});
}

Piece Pennant() {
  Piece pennant;
  // The pole starts 1 m below the ground, so its foot stays buried where it stands on a slope.
  pennant.Add(Tube({kDown, kUp * 6.0f}, {0.07f, 0.04f}, 4, false), kSteel);
  Mesh cloth = Mesh().AddTriangle({0, 5.9f, 0}, {2.0f, 5.2f, 0}, {0, 4.9f, 0}).Subdivide(0.8f);
  // The cloth has to be subdivided before this, since a wave needs points between the corners to
  // bend. At x = 0 the shift is 0, so the edge at the pole stays in place.
  return pennant.Add(cloth.Warp([](Vec3 p) { return p + kForward * Sin(p.x * 260.0f) * 0.14f; })
                         .TwoSided()
                         .Tint(paint::kRed),
                     kCanvas);
}

void BuildLanes(Place& place) {
  for (int lane = 0; lane < kLanes; ++lane) {
    // Counts on from Sign::One, so the signs for the digits must follow one another in the enum,
    // with at least kLanes of them.
    const Sign number = static_cast<Sign>(static_cast<int>(Sign::One) + lane);
    // The large number stands at the far end, turned to face the firing line; the small one marks
    // the same lane beside its sandbags.
    place.Put(Signpost(number).Transform(kZero, kNoRotation, Vec3(2.2f)), {LaneX(lane), 47.5f},
              180);
    place.Put(Signpost(number, 2.6f), {LaneX(lane) - 1.75f, 0.5f}, 180, 0.42f);
    // The markers Lane0 to Lane4 are 1.5 m behind the firing line, with the sandbags in front of
    // them.
    place.Put(Sandbags(2.4f, 0.6f), {LaneX(lane), 0.4f})
        .Mark("Lane" + std::to_string(lane), {LaneX(lane), -1.5f});
  }
  for (const float side : {-1.0f, 1.0f}) {
    place.Put(Pennant(), {side * 14.0f, 51}).Put(Pennant(), {side * 11.8f, 2.5f});
    place.Run({{side * 13.0f, 4}, {side * 13.0f, 45}}, 3.5f, RailFence);
    // The sandbags are on a baffle's +z side, so the half turn points them at the firing line. The
    // 25 degrees change sign with the side, which keeps left and right symmetrical.
    for (const float z : {12.0f, 22.0f, 32.0f})
      place.Put(Baffle(), {side * 11.4f, z}, 180 + side * 25);
    // The comparison becomes a seed of 0 on the left and 1 on the right.
    place.Put(DrumStack(side > 0.0f), {side * 10.8f, 6.5f});
  }
  place.Put(Wreck(Vehicle::Pickup), {-6.5f, 38}, 70)
      .Put(CrateStack(1), {7, 36}, 170)
      .Put(DrumStack(0), {2, 41});
}

void BuildYard(Place& place) {
  place.Put(Shelter({5.0f, 4.0f}, kTentGreen), {-15.5f, -2.5f})
      .Put(MapTable(), {-15.5f, -2.5f})
      .Put(RadioSet(), {-17, -1}, 140);
  place.Put(Watchtower("Tower"), {16.5f, -0.5f}, -20)
      .Put(CrateStack(0), {12.8f, -5}, 80)
      .Put(DrumStack(1), {-12.4f, -7});
  // Only the last tent, at -22.5, is past -20 and gets the camouflage with the default colour.
  for (const float z : {-11.0f, -17.0f, -22.5f})
    place.Put(
        Tent({4.2f, 5.5f}, z < -20.0f ? kCamouflage : kCanvas, z < -20.0f ? Color{} : kTentGreen),
        {-17, z}, 90);
  place.Put(Shed({9.0f, 3.2f, 5.0f}, kTentGreen), {17.5f, -17}, 270)
      .Put(RadioMast(), {19, -8})
      .Put(FuelTank(), {12, -23.5f});
  place.Put(CamouflageNet({8.0f, 7.0f}), {-7, -21})
      .Put(Parked(Vehicle::Jeep), {-7, -21}, 20)
      .Put(Parked(Vehicle::Truck), {7.5f, -20}, -12);
  place.Put(Gateway(5.5f), {0, -26})
      .Put(Barricade(), {-1.4f, -26.5f}, 4)
      .Put(Barricade(), {1.6f, -26.8f}, -6);
  for (const float side : {-1.0f, 1.0f}) {
    // Starts 3.3 from the middle, which leaves 6.6 open for the gateway, and ends at z = 4, where
    // the rail fence of the lanes takes over.
    place.Run({{side * 3.3f, -26}, {side * 22.0f, -26}, {side * 22.0f, 2}, {side * 13.0f, 4}}, 4.0f,
              WireFence);
  }
}

void Plant(Place& place) {
  const Area open = Rectangle({0, 12}, {46, 84});
  const auto outside = [&](Vec2 point) { return Ramp(0.0f, 4.0f, open(point)); };
  // Rises from 10 to 14 m outside the open ground. The trees use its complement and the thickets
  // use it directly, so one fades out as the other fades in: trees near the range, thickets
  // beyond.
  const auto deep = [&](Vec2 point) { return Ramp(10.0f, 14.0f, open(point)); };
  const auto rock = [](int seed) {
    return Boulder({3.4f, 2.4f, 2.6f}, seed, Color::Hex(0xB8B09C), Color::Hex(0xB4B488));
  };
  // Claims the bank, the apron, the yard and the track before anything is scattered, so that they
  // are taken when the planting starts.
  place.Claim(Rectangle({0, 48}, {24, 10}))
      .Claim(Rectangle({0, -2}, {23, 8}))
      .Claim(Rectangle({0, -12}, {34, 22}))
      .Claim(Strip({{0, -20}, {2, -60}}, 6.0f));
  place.Scatter({.pieces = Several(5, JungleTree),
                 .spacing = 11.0f,
                 .clearance = 2.0f,
                 .claim = 1.5f,
                 .density = [&](Vec2 point) { return outside(point) * (1.0f - deep(point)); }});
  place.Scatter({.pieces = Several(4, Thicket),
                 .spacing = 9.5f,
                 .clearance = 3.0f,
                 .variety = 0.2f,
                 .density = deep});
  place.Scatter({.pieces = Several(3, Palm), .spacing = 17.0f, .density = outside});
  place.Scatter(
      {.pieces = Several(3, rock), .spacing = 22.0f, .variety = 0.03f, .density = outside});
  place.Scatter(
      {.pieces = Several(3, Bush), .spacing = 9.0f, .clearance = 2.0f, .density = outside});
  place.Scatter({.pieces = {Tuft()},
                 .spacing = 1.5f,
                 .clearance = 0.2f,
                 .scale = {0.5f, 1.1f},
                 .density = [&](Vec2 point) {
                   // Tufts grow where `outside` is below 1, the reverse of the trees. Within 10 m
                   // of the middle the density drops to 0.12, which keeps the view down the lanes
                   // open.
                   return (1.0f - outside(point)) *
                          (std::abs(point.x) < 10.0f ? 0.12f : 0.6f + Noise(point / 4.0f));
                 }});
}

const Recipe kRange("Places/Range", [] {
  // The land has to be complete first, since the place is built on it, and Bake comes last, once
  // everything has been put in.
  Place place(Land());
  place.detailDistance = 44.0f;
  place.Fence(kBounds).Mark("Start", {0, -4});
  BuildLanes(place);
  BuildYard(place);
  Plant(place);
  place.Bake("Places/Range", air::kDay);
});

}  // namespace
}  // namespace bake

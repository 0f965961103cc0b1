// The sea port. The quay runs along the north, with the ship and three cranes. A ring road and an
// avenue part the open apron in the west from the container yard in the east, and in the south
// stairs lead up to a terrace with the tank farm and the railway.
#include "bake/places/builder/Place.h"
#include "bake/places/port/Harbour.h"
#include "bake/places/port/Landmarks.h"
#include "bake/places/scenery/Camp.h"
#include "bake/places/scenery/Nature.h"

namespace bake {
namespace {

using namespace finish;

constexpr Ground kHillside{"Grass", Color::Hex(0x587850), Color::Hex(0x7C8858)};
constexpr Ground kYard{"Asphalt", Color::Hex(0x969890), Color::Hex(0x84887F), "Stone"};
constexpr Ground kTarmac{"Asphalt", Color::Hex(0x5C6064), Color::Hex(0x686A6A), "Stone"};
constexpr Ground kPaving{"Slabs", Color::Hex(0xB4B0A0), Color::Hex(0x9C9C90), "Stone"};
constexpr Ground kBallast{"Gravel", Color::Hex(0xA09684), Color::Hex(0x888470)};

constexpr float kSide = 76.0f;  ///< The fences in the west and the east.
constexpr float kQuayZ = 40.0f;
constexpr float kWallZ = -29.8f;
constexpr float kBackZ = -62.0f;
constexpr float kTerrace = 3.0f;
constexpr float kSeaLevel = -2.0f;
constexpr float kQuayRoadZ = 32.5f;
constexpr float kGateRoadZ = -20.0f;
constexpr float kRailwayZ = -43.0f;
constexpr float kRoadWidth = 8.0f;
// Must ascend with more than a stair's width between neighbours, because BuildTerrace fills the
// wall from the end of one flight to the start of the next.
constexpr float kStairsX[] = {-56.0f, -24.0f, 14.0f, 40.0f, 66.0f};

// Spans x from -76 to 76 and z from -62 to 40. Calling an Area gives a distance that is negative
// inside, which the densities and stains below rely on.
Area Grounds() { return Rectangle({0, (kQuayZ + kBackZ) * 0.5f}, {kSide * 2, kQuayZ - kBackZ}); }

// Height of the land, with point.y as the world's z. Inside the rectangle `out` isn't positive, so
// there are no hills on the grounds. The cutting is 0 within 5 m of the gate road and full at 16
// m, which lets the road pass level between the hills. The ramp from 58 to 16 runs backwards, so
// the hills fade towards the sea, and the last term lowers the sea bed by up to 5.
float Relief(Vec2 point) {
  const float out = Rectangle({0, 40}, {kSide * 2 + 8, 210})(point);
  const float hills = Ramp(0.0f, 38.0f, out) * (17.0f + 9.0f * Fractal(point / 40.0f, 2, 7));
  const float cutting = Ramp(5.0f, 16.0f, std::abs(point.y - kGateRoadZ));
  // The terrace is a sheer step at z = -31. The retaining wall, which spans z from -32.2 to -29.8,
  // hides it, so the step and kWallZ have to move together.
  return (point.y < -31.0f ? kTerrace : 0.0f) + hills * cutting * Ramp(58.0f, 16.0f, point.y) -
         5.0f * Ramp(kQuayZ, 60.0f, point.y);
}

void PaintRoads(Terrain& land) {
  const std::vector<Path> roads{{{-128, kGateRoadZ}, {128, kGateRoadZ}},
                                {{-66, kQuayRoadZ}, {64, kQuayRoadZ}},
                                {{-66, kGateRoadZ}, {-66, kQuayRoadZ}},
                                {{6, kGateRoadZ}, {6, kQuayRoadZ}},
                                {{64, kGateRoadZ}, {64, kQuayRoadZ}}};
  // All the tarmac goes down before any line is drawn; in a single loop a later road would cover
  // the dashes of an earlier one where they meet.
  for (const Path& road : roads) land.Paint(Strip(road, kRoadWidth), kTarmac, 0.1f);
  for (const Path& road : roads) {
    const Vec2 way = glm::normalize(road[1] - road[0]);
    // Stops 5 m short of each end. A road is 4 m to either side of its middle, so the dashes of a
    // side road don't run into the road it joins.
    const Area line = Strip({road[0] + way * 5.0f, road[1] - way * 5.0f}, 0.28f);
    const auto dashes = [&](Vec2 point) {
      const float along = glm::dot(point - road[0], way);
      // The larger of two distances is their overlap: inside the line and inside a dash. Each 6 m
      // holds one dash from 1.5 to 4.5. At 8 m along, fmod gives 2 and the second term is -0.5, so
      // there is paint; at 6 m it is 1.5, a gap.
      return std::max(line(point), std::abs(std::fmod(along, 6.0f) - 3.0f) - 1.5f);
    };
    land.Stain(dashes, Color::Hex(0xF0ECD8, 0.75f), 0.06f);
  }
  const Color amber = paint::kAmber.WithAlpha(0.75f);
  land.Stain(Rectangle({0, kQuayZ - 1.4f}, {kSide * 2, 0.35f}), amber, 0.06f);
  for (const Area& bay : {Rectangle({-36, 13}, {23, 10}), Rectangle({36, 5.5f}, {47, 39})}) {
    // The absolute distance turns the filled bay into an outline 0.3 wide, centred on its edge.
    land.Stain([&](Vec2 point) { return std::abs(bay(point)) - 0.15f; }, amber, 0.06f);
  }
}

Terrain Land() {
  Terrain land(256.0f, Relief, kHillside);
  // Takes away the ground from the quay's edge out to z = 140, where the water shows instead.
  land.Limit(Grounds(), 50.0f).Cut(Rectangle({0, kQuayZ + 50}, {kSide * 2 + 8, 100}));
  // Later coats cover earlier ones, so the order runs from the widest ground to the narrowest.
  // Yard and ballast meet at z = -32, beneath the retaining wall, and the paving lies on the yard
  // from x = -60 to -4.
  land.Paint(Rectangle({0, 8}, {kSide * 2 + 8, 80}), kYard, 0.1f);
  land.Paint(Rectangle({0, -48}, {kSide * 2 + 8, 32}), kBallast, 0.1f);
  land.Paint(Rectangle({-32, 8}, {56, 40}), kPaving, 0.1f);
  PaintRoads(land);
  // Oil and standing water.
  const Area grounds = Grounds();
  return land.Stain(
      [&](Vec2 point) {
        // Stains appear where the noise is over 0.42, and the max keeps them within the grounds.
        // Noise of 0.5 gives -0.48, well inside; 0.4 gives 0.12, just out.
        return std::max(grounds(point), (0.42f - Fractal(point / 7.0f, 2, 5)) * 6);
      },
      Color::Hex(0x38444C, 0.35f), 0.4f);
}

void BuildWaterfront(Place& place) {
  // The sheet starts at z = 35, 5 m behind the quay's edge, so its border lies hidden under the
  // land.
  place.Water({0, 300}, {1400, 530}, kSeaLevel, Color::Hex(0x2C6468));
  place.Run({{-kSide - 4, kQuayZ + 0.3f}, {kSide + 4, kQuayZ + 0.3f}}, 10.0f, Quay);
  // The ship is modelled with its waterline at 0, so it is put at the height of the sea.
  place.PutAt(Ship(), {-8, kSeaLevel, 48});
  // 7.5 back from the edge is z = 32.5, the same as kQuayRoadZ, so the cranes straddle the quay
  // road. If either number changes, so must the other.
  place.Put(Crane("CraneWest"), {-34, kQuayZ - 7.5f})
      .Put(Crane("CraneMiddle"), {-8, kQuayZ - 7.5f})
      .Put(Crane("CraneEast"), {38, kQuayZ - 7.5f});
  // The two long arms are turned to run out along z, and the third crosses the end of the eastern
  // one. It is 0.05 lower so that their crests don't share a plane there.
  place.PutAt(Breakwater(44), {-kSide - 4, 0, 61}, 90)
      .PutAt(Breakwater(52), {kSide + 4, 0, 65}, 90)
      .PutAt(Breakwater(36), {kSide - 10, -0.05f, 88})
      .PutAt(Lighthouse(), {kSide - 25, 0.2f, 88});
  place.Put(ContainerStack({2}, 3), {-60.5f, 19}, 90).Put(Forklift(), {22, 38}, 100);
  for (const float x : {-54.0f, -20.0f, 12.0f, 54.0f}) {
    // The position doubles as the seed of the drums and the yaw of the pallet. -54 and 54 give the
    // same stack of drums.
    place.Put(DrumStack(static_cast<int>(std::abs(x))), {x, 38}).Put(Pallet(), {x + 2, 38.2f}, x);
  }
}

void BuildApron(Place& place) {
  constexpr Color kRender = Color::Hex(0xE8E0C8);
  place.Put(Warehouse({27, 6.5f, 12}, Color::Hex(0x78A0A4)), {-36, -9});
  // The mast is put at 6.4, the roof of the two-storey office (2 * 3.2), and has to follow when
  // its storeys change. The small office backs onto the large one at z = 12.
  place.Put(OfficeBlock({8, 9}, 2, kRender), {-5, 8}, 90)
      .Put(OfficeBlock({5, 5}, 1, kRender), {-10, 14.5f})
      .PutAt(RadioMast(), {-2.5f, 6.4f, 6}, 0, 0.6f);
  place.Put(Parked(Vehicle::Jeep), {-4, -1}, 80)
      .Put(Forklift(), {-19, -6}, 20)
      .Put(ContainerStack({1, 2}, 8), {-9, -10})
      .Put(ContainerStack({2, 1}, 5), {-56, -9}, 90)
      .Put(Generator(), {-3, 14})
      .Put(CrateStack(1), {-40.5f, -1.8f})
      .Put(CrateStack(3), {-31.5f, -1.8f}, 180);
}

void BuildContainerYard(Place& place) {
  struct Stack {
    Vec2 point;
    std::vector<int> heights;
    float yaw = 0.0f;
  };
  // Heights are piles along the stack's own z, so a yaw of 90 sets them side by side along x.
  // Where two stacks are 6.4 apart in x, their containers of 6.1 stand end to end with a gap of
  // 0.3.
  const std::vector<Stack> stacks{
      {{18, 20}, {2, 1}},      {{24.4f, 20}, {3, 2}},     {{44, 21}, {1, 1}},
      {{52, 19}, {2, 3}},      {{17, 6}, {2, 2, 1}},      {{29, 8}, {1}, 90},
      {{44, 8}, {2, 1}},       {{50.4f, 8}, {1, 2}},      {{18, -8}, {1, 2}},
      {{24.4f, -8}, {2, 3}},   {{39, -6}, {2, 1}, 90},    {{52, -8}, {3, 2, 1}},
      {{73, 20}, {2, 3}, 90},  {{73, 13.5f}, {1, 2}, 90}, {{73, -4}, {2, 2}, 90},
      {{-73.5f, 24}, {3}, 90}, {{-73.5f, 6}, {2}, 90},    {{-73.5f, -0.5f}, {1}, 90},
      {{-73.5f, 35}, {2}, 90}, {{28, -27.5f}, {1}},       {{-40, -27.5f}, {1}}};
  int seed = 10;
  for (const Stack& stack : stacks) {
    // The seed follows the place in the list, starting at 11, so a stack inserted in the middle
    // changes the seeds of all that come after it.
    place.Put(ContainerStack(stack.heights, ++seed), stack.point, stack.yaw);
  }
  place.Put(Forklift(), {33, -11}, 310)
      .Put(DrumStack(1), {21.5f, 9})
      .Put(DrumStack(2), {47, -11})
      .Put(CrateStack(1), {39.5f, 22}, 90)
      .Put(Wreck(Vehicle::Pickup), {53, -27}, 80)
      .Put(Parked(Vehicle::Truck), {-6, -27}, 90);
}

void BuildTerrace(Place& place) {
  constexpr float kStairsWidth = 4.0f;
  // Fills a span with equal sections of at most 9 m. The first span runs from -84 to -58, 26 m,
  // which gives 3 sections of 8.67.
  const auto wall = [&](float from, float to, bool parapet) {
    const float count = std::ceil((to - from) / 9.0f), length = (to - from) / count;
    for (int i = 0; i < count; ++i) {
      place.PutAt(RetainingWall(length, kTerrace, parapet),
                  {from + (i + 0.5f) * length, 0, kWallZ});
    }
  };
  // Starts, and ends further down, 8 m beyond the side fences, so the wall's ends are out in the
  // hills.
  float from = -kSide - 8;
  for (const float x : kStairsX) {
    wall(from, x - kStairsWidth * 0.5f, true);
    from = x + kStairsWidth * 0.5f;
    // Behind each flight the wall goes on without a parapet. It still covers the step in the
    // ground, but leaves the way up open.
    wall(x - kStairsWidth * 0.5f, from, false);
    // The flight starts 5.4 in front of the wall and, turned round, climbs towards it. Its height
    // has the same extra 0.03 as the wall's top, so there is no lip. The foot is at z = -24.4,
    // just clear of the gate road's edge at -24.
    place.PutAt(Stairs({kStairsWidth, kTerrace + 0.03f, 5.4f}, kConcrete), {x, 0, kWallZ + 5.4f},
                180);
  }
  wall(from, kSide + 8, true);

  place.Put(SignalTower(9.0f), {6, -35});
  place.Put(StorageTank(6, 8, paint::kRed), {-64, -52})
      .Put(StorageTank(6, 8, paint::kBlue), {-47, -53})
      .Put(StorageTank(4, 6, paint::kRed), {-34, -45}, 30);
  place.Put(Warehouse({28, 7, 12}, Color::Hex(0xC08868)), {-8, -55})
      .Put(Warehouse({20, 6, 11}, Color::Hex(0xA8B098)), {52, -55.5f})
      .Put(Shed({8, 3.2f, 5}, paint::kZinc), {24, -57})
      .Put(FuelTank(), {33, -57})
      .Put(DrumStack(0), {-25, -51})
      .Put(DrumStack(3), {10, -52});
  // The track passes the eastern fence by 4 m, and a barricade closes its western end.
  place.Run({{-14, kRailwayZ}, {kSide + 4, kRailwayZ}}, 12.0f, Railway)
      .Put(Barricade(), {-14.5f, kRailwayZ}, 90);
  int seed = 0;
  for (const float x : {-8.0f, 22.0f, 30.2f, 48.0f, 71.0f})
    place.Put(Wagon(seed++), {x, kRailwayZ});
}

/// Chest-high things to fight from, each with a marker: (x, z, the yaw across it).
void BuildCover(Place& place) {
  const std::vector<Vec3> spots{// The apron's island and its edges.
                                {-44, 11, 90},
                                {-41, 16, 60},
                                {-36, 10.5f, 0},
                                {-32, 15.5f, 100},
                                {-27.5f, 12, 90},
                                {-58.5f, 3, 70},
                                {-15, -3, 90},
                                {-48, 27, 90},
                                {-21, 27, 90},
                                {-3, 22, 70},
                                // The container yard.
                                {33, 19, 0},
                                {36, 12, 10},
                                {24, 13.5f, 90},
                                {35, 3, 90},
                                {23, -1, 80},
                                {30.5f, -3, 0},
                                {46, 0, 90},
                                {56, 2, 0},
                                {49, 14, 90},
                                {45, -6, 0},
                                {13, 13.5f, 90},
                                {13, -2, 0},
                                // Beside the roads.
                                {26, 26.5f, 90},
                                {49, 26.5f, 80},
                                {70.5f, 5, 0},
                                {70.5f, 30, 40},
                                {0, -13, 0},
                                {31, -14.5f, 90},
                                {45, -26, 90},
                                {20, -26, 90},
                                {-16, -26, 90},
                                {-31, -26, 90},
                                {-49, -26, 90},
                                {-71.5f, -10, 0},
                                {-71.5f, 14, 0},
                                {71, -13, 90},
                                // The terrace.
                                {56, -37, 90},
                                {44, -36, 80},
                                {38.5f, -47, 90},
                                {30, -36.5f, 100},
                                {17, -49, 90},
                                {12, -39, 90},
                                {-3, -37, 90},
                                {-18, -37, 70},
                                {-22, -45, 90},
                                {-41, -37, 90},
                                {-52, -41, 100},
                                {-63, -38, 90}};
  // The index picks both the kind of cover and the marker's name, from Cover0 to Cover47. Adding
  // or removing a spot anywhere but at the end renames and changes all the later ones. Cargo comes
  // at 1, 4, 7 and so on, where i % 2 switches between blue and olive.
  for (int i = 0; i < std::ssize(spots); ++i) {
    Piece piece = i % 3 == 0   ? ConcreteBarrier()
                  : i % 3 == 1 ? CoveredCargo(i % 2 ? paint::kBlue : paint::kOlive)
                               : Sandbags(3.0f);
    place.Put(piece.Mark("Cover" + std::to_string(i), kZero), {spots[i].x, spots[i].y}, spots[i].z);
  }
}

void BuildLamps(Place& place) {
  // Each entry is x, z and yaw. The row at z = -25 stands below the terrace wall and faces the
  // gate road; the row at -33 stands just behind the wall and faces the other way, over the
  // terrace.
  const std::vector<Vec3> lamps{
      {-60, 38.5f, 180}, {-46, 38.5f, 180}, {-22, 38.5f, 180},  {8, 38.5f, 180}, {24, 38.8f, 180},
      {58, 38.5f, 180},  {-71, 10, 90},     {-36, 13.5f, 0},    {0.5f, 17, 90},  {0.5f, -7, 90},
      {31, 13, 90},      {41, 2, 200},      {21.5f, 2.5f, 140}, {69.5f, 8, 270}, {69.5f, -9, 270},
      {-52, -25, 0},     {-28, -25, 0},     {-1, -25, 0},       {23, -25, 0},    {48, -25, 0},
      {-58, -33, 180},   {-38, -33, 180},   {-14, -33, 180},    {20, -33, 180},  {37, -33, 180},
      {62, -33, 180}};
  for (const Vec3& lamp : lamps) place.Put(HarbourLamp(), {lamp.x, lamp.y}, lamp.z);
}

void BuildBounds(Place& place) {
  // Follows the west, south and east sides. No stretch is listed along the quay.
  place.Fence({{-kSide, kQuayZ}, {-kSide, kBackZ}, {kSide, kBackZ}, {kSide, kQuayZ}}, 16.0f);
  place.Run({{kSide, -32}, {kSide, kBackZ}, {-kSide, kBackZ}, {-kSide, -32}}, 6.0f, WireFence);
  for (const float x : {-kSide, kSide}) {
    // The wire stops 6 m to either side of the gate road's middle, which is where the outer faces
    // of a gate of width 10 are: 5 for half the opening and 1 for the pillar. A wider gate needs a
    // wider gap.
    place.Run({{x, kQuayZ}, {x, kGateRoadZ + 6}}, 6.0f, WireFence)
        .Run({{x, kGateRoadZ - 6}, {x, kWallZ}}, 6.0f, WireFence)
        .Put(PortGate(10.0f), {x, kGateRoadZ}, 90);
    // Adding z to the yaw sets the three barricades at 86.7, 90 and 93.3 degrees, so they don't
    // stand in a perfect row.
    for (const float z : {-3.3f, 0.0f, 3.3f}) place.Put(Barricade(), {x, kGateRoadZ + z}, 90 + z);
  }
}

void BuildHills(Place& place) {
  const Area grounds = Grounds();
  for (int i = 0; i < 13; ++i) {
    // Houses step 13 m along x and cycle through three rows at z = -76, -84 and -92, each with a
    // small shift of its own. The claim is made before the scattering below, to keep trees and
    // rocks off the houses.
    const Vec2 point{i * 13.0f - 80.0f + Hash(i, 2) * 4.0f, -76.0f - i % 3 * 8.0f};
    place.Put(HillHouse(i), point, Hash(i, 3) * 30.0f - 15.0f).Claim(Circle(point, 6.0f));
  }
  place.Claim(Rectangle({0, kGateRoadZ}, {256, 11}));
  const auto ashore = [&](Vec2 point) {
    // Nothing grows within 4 m of the grounds, and full density is reached at 7 m. The limit at z
    // = 44 keeps trees and rocks out of the sea.
    return point.y < 44.0f ? Ramp(4.0f, 7.0f, grounds(point)) : 0.0f;
  };
  const auto rock = [](int seed) {
    return Boulder({5.0f, 3.0f, 4.0f}, seed, Color::Hex(0xA0A49C), Color::Hex(0x90A080));
  };
  place.Scatter({.pieces = Several(4, Pine),
                 .spacing = 9.5f,
                 .scale = {0.9f, 1.4f},
                 .maxSlope = 50.0f,
                 .density = ashore});
  place.Scatter(
      {.pieces = Several(3, rock), .spacing = 24.0f, .variety = 0.03f, .density = ashore});
  place.Scatter(
      {.pieces = {Tuft()}, .spacing = 2.4f, .clearance = 0.2f, .density = [&](Vec2 point) {
         // Grass is for the terrace and a strip 3 m around it, which ends before the pines begin
         // at 4 m.
         return point.y < -33.0f && grounds(point) < 3.0f ? Noise(point / 5.0f) + 0.2f : 0;
       }});
}

// Builds the whole port anew on each call, so day and night come from the same layout and marker
// names and differ only in their air.
Place SeaPort() {
  Place place(Land());
  place.detailDistance = 40.0f;
  place.wallTexelSize = 0.35f;
  BuildWaterfront(place);
  BuildApron(place);
  BuildContainerYard(place);
  BuildTerrace(place);
  BuildCover(place);
  BuildLamps(place);
  BuildBounds(place);
  BuildHills(place);
  return place;
}

const Recipe kDay("Places/PortDay", [] {
  // Three missions lift the mist, and the far side of the port must then be there.
  Air air = air::kMist;
  // `air` is a copy, so kMist itself stays as it is. The grounds measure about 183 m from corner
  // to corner, which 230 covers.
  air.fogEnd = 230.0f;
  SeaPort().Bake("Places/PortDay", air);
});
const Recipe kNight("Places/PortNight", [] { SeaPort().Bake("Places/PortNight", air::kStorm); });

}  // namespace
}  // namespace bake

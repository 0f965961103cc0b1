/*
 * Lays out the town quarter by quarter, by putting pieces at fixed spots on the ground plan.
 * Positions are x and z in metres, followed by a yaw in degrees. Walls are run along paths that
 * stop short where an arch or a tower fills the gap, so a path and its gate have to be changed
 * together. Many other numbers depend on each other in the same way: pennants hang from particular
 * houses, torches flank particular steps, and palms frame the court.
 */
#include "bake/places/compound/Compound.h"
#include "bake/places/compound/Landmarks.h"
#include "bake/places/compound/MudBrick.h"
#include "bake/places/scenery/Camp.h"
#include "bake/places/scenery/Nature.h"

namespace bake::compound {
namespace {

using namespace finish;

constexpr Color kRustyRoof = Color::Hex(0xC08C6C);
constexpr Color kSandstone{1.35f, 1.15f, 0.92f};
// The two heights suit `Facade`, which draws one row of openings at 3.2 and two at 6.0. With the
// parapet of 0.7, a low house ends at 3.9, the height at which pennants are tied to it.
constexpr float kStorey = 3.2f;
constexpr float kTwoStoreys = 6.0f;
/// Where the retaining wall meets the lower town.
constexpr float kTerraceFoot = kTerraceLine - 1.2f;

// `MudWall` has a second parameter, and its default is lost when the function is passed by name,
// so `Run` gets this wrapper with the length alone.
Piece YardWall(float length) { return MudWall(length); }

void PutPalms(Place& place, const Path& points) {
  for (const Vec2& point : points) {
    // The seed comes from the position, so a palm keeps its look when others are added, but may
    // change when it is moved. `abs` keeps it from going negative: (-11.5, -11) gives 45.
    const int seed = static_cast<int>(std::abs(point.x * 3.0f + point.y));
    place.Put(Palm(seed), point, seed * 70.0f).Put(Fern(seed), point + Vec2(0.4f, 0.3f));
  }
}

/// The wall that holds up the upper town, and the three ways up it.
void BuildTerrace(Place& place) {
  // The front face stays at `kTerraceFoot` whatever the depth. At the depth of 2.4 used below, the
  // wall spans z = 1.8 to 4.2, with its middle on `kTerraceLine`.
  const auto course = [&](float from, float to, float top, float depth) {
    const Mesh wall = Bottomless(Slab({to - from, top + 0.5f, depth})).Tint(kSandstone);
    place.PutAt(Piece().Solid(wall, kMasonry),
                {(from + to) * 0.5f, -0.5f, kTerraceFoot + depth * 0.5f});
  };
  for (float x = kWest; x < kEast; x += 11.5f) course(x, x + 11.5f, kTerrace + 0.03f, 2.4f);
  // Each pair here is a span from one x to another, not a point. The gaps are the ways up: -29 to
  // -23 for the ramp, 6 m wide at x = -26, and -8 to -4 for the steps at x = -6. East of x = 2 the
  // citadel's rampart takes over.
  for (const Vec2& span : Path{{kWest, -29}, {-23, -8}, {-4, 2}}) {
    const Mesh parapet = Bottomless(Slab({span.y - span.x, 0.9f, 0.5f})).Tint(kSandstone);
    place.PutAt(Piece().Solid(parapet, kMasonry),
                {(span.x + span.y) * 0.5f, kTerrace, kTerraceFoot + 0.26f});
  }
  const Mesh ramp = ExtrudeSide({{0, 0}, {12.0f, kTerrace + 0.03f}, {12.0f, 0}}, 6.0f);
  place.Put(Piece().Solid(Bottomless(ramp).Tint(kSandstone), kMasonry),
            {-26, kTerraceFoot - 12.0f});
  for (const float x : {-6.0f, 22.0f}) {
    place.Put(Stairs({4.0f, kTerrace + 0.03f, 6.5f}, kMasonry).Tint(kSandstone),
              {x, kTerraceFoot - 6.5f});
  }
}

}  // namespace

void BuildWalls(Place& place) {
  // The breaks are filled further down. `MudArch(5.2f)` is 8.2 m wide and overlaps each side of
  // its 8 m gap by 0.1, and the towers on the terrace line close the gaps from z = 1 to 5.
  for (const Path& stretch : {Path{{-4, kSouth}, {kWest, kSouth}, {kWest, 1}},
                              {{kWest, 5}, {kWest, kNorth}, {kEast, kNorth}, {kEast, 5}},
                              {{kEast, 1}, {kEast, -16}},
                              {{kEast, -24}, {kEast, kSouth}, {4, kSouth}}}) {
    place.Run(stretch, 8.5f, Rampart);
  }
  place.Put(MudArch(5.2f), {0, kSouth}).Put(MudArch(5.2f), {kEast, -20}, 90);
  place.Put(MudTower(6.0f, "GateTowerWest"), {-6.2f, kSouth - 0.6f})
      .Put(MudTower(6.0f, "GateTowerEast"), {6.2f, kSouth - 0.6f})
      .Put(MudTower(6.0f, "EastGateTower"), {kEast + 0.6f, -26.2f});
  for (const float x : {kWest, kEast}) {
    place.Put(MudTower(7.5f, "Tower"), {x, kSouth}).Put(MudTower(7.5f, "Tower"), {x, kNorth});
    place.PutAt(MudTower(7.0f, "Tower"), {x, -0.2f, kTerraceLine}, 0.0f, 1.4f);
  }
  BuildTerrace(place);
}

void BuildMarket(Place& place) {
  place.Put(Cistern({3.6f, 3.6f}), kMarket, 45);
  place.Put(Home({9, kStorey, 7}, 1), {-11, -39.5f})
      .Put(Home({9, kTwoStoreys, 7}, 2), {11, -39.5f});
  place.Put(HomeWithStairs({10, kStorey, 7}, 4), {4, -6}, 180)
      .Put(Home({8, kTwoStoreys, 9}, 3), {-15, -4}, 180)
      .Put(Home({6, kTwoStoreys, 8}, 7), {14.5f, -3}, 180);
  place.Put(Home({8, kStorey, 6}, 5), {-16, -16}, 90);
  int n = 0;
  // Naming `std::array` in the first row fixes the element type for the rest, so each row has to
  // be three floats.
  for (const auto& [x, z, yaw] : {std::array{-7.5f, -31.0f, 20.0f},
                                  {7.0f, -32.0f, 345.0f},
                                  {12.0f, -27.0f, 275.0f},
                                  {8.5f, -13.5f, 190.0f},
                                  {-9.5f, -18.5f, 100.0f}}) {
    constexpr Color kStripes[] = {Color::Hex(0xC4503A), Color::Hex(0x3E9494), Color::Hex(0xE8B048)};
    place.Put(Stall(kStripes[n++ % 3]), {x, z}, yaw);
  }
  place.Put(RugRack(0), {-1.5f, -11}, 5).Put(RugRack(2), {-13, -33.5f}, 60);
  place.Put(Handcart(), {13, -33}, 130).Put(Jars(), {-5, -32.5f}).Put(Jars(), {11, -13}, 80);
  // The ends are given in the place's own coordinates, hence `kZero`. Each lies on a house wall:
  // (-6.5, 3.9, -36) is the front corner of the house at (-11, -39.5), at parapet height. Move a
  // house and its pennants must follow; the third string reaches as far as a house in the east
  // street.
  place.PutAt(Bunting({-6.5f, 3.9f, -36}, {6.5f, 5.6f, -36}), kZero)
      .PutAt(Bunting({-11, 6.2f, -8.5f}, {11.5f, 6.2f, -7}), kZero)
      .PutAt(Bunting({-13, 3.9f, -19}, {18, 6.2f, -27}), kZero);
  place.Put(LampPost(), {-3.5f, -27.5f}, 45).Put(LampPost(), {6, -17.5f}, 225);
  place.Put(Torch(), {-8.8f, -4}).Put(Torch(), {-3.4f, 5});
  PutPalms(place, {{-11.5f, -11}, {15.5f, -11}, {-15.5f, -32}});
}

void BuildDepot(Place& place) {
  // The wall stops at z = -30 and resumes at -22, which is the 8 m that the arch at -26 takes up.
  place.Run({{-19, -43}, {-19, -30}}, 7.0f, YardWall).Put(MudArch(5.0f), {-19, -26}, 90);
  place.Run({{-19, -22}, {-19, -20}}, 7.0f, YardWall).Run({{-45, -15}, {-33, -15}}, 6.0f, YardWall);
  place.Put(Shelter({12, 7}, kRustyRoof), {-37, -39}).Put(Parked(Vehicle::Truck), {-40, -38.5f}, 4);
  place.Put(Parked(Vehicle::Jeep), {-34.5f, -38.5f}, 350)
      .Put(Parked(Vehicle::Pickup), {-24, -37}, 320);
  place.Put(Shed({9, 3.4f, 5}, paint::kKhaki), {-42, -24}, 90).Put(FuelTank(), {-37, -17.5f}, 90);
  place.Put(Generator(), {-38, -31}, 90)
      .Put(DrumStack(1), {-21, -32})
      .Put(DrumStack(2), {-43, -31});
  place.Put(Pallet(), {-29, -41}, 20).Put(CrateStack(1), {-27, -41.5f});
  place.Put(Floodlight(), {-21, -41.5f}, 315).Put(Floodlight(), {-32.5f, -16}, 150);
  place.Put(WaterTower(), {-39, -8})
      .Put(Tent({4.2f, 5.5f}, kCanvas, paint::kKhaki), {-33, -2}, 180);
  // One torch stands by the foot of the terrace ramp and the other by its head, on opposite sides.
  place.Put(Torch(), {-22.3f, -9}).Put(Torch(), {-29.8f, 5});
}

void BuildEastStreet(Place& place) {
  place.Put(Home({8, kTwoStoreys, 8}, 6), {22, -29})
      .Put(HomeWithStairs({10, kStorey, 7}, 8), {35, -28});
  place.Put(HomeWithStairs({9, kStorey, 7}, 10), {31, -12}, 180)
      .Put(Home({6, kTwoStoreys, 8}, 11), {42, -10}, 180);
  place.Put(Home({9, kStorey, 5}, 12), {23, -40.5f}).Put(RuinedWall(7, 1), {36, -39}, 10);
  place.Put(Handcart(), {41.5f, -37}, 250).Put(RugRack(1), {34, -1.5f}).Put(Campfire(), {31, -37});
  place.Put(Wreck(Vehicle::Pickup), {29, -2.5f}, 75).Put(Jars(), {27.5f, -24.5f});
  place.PutAt(Bunting({25.5f, 6.2f, -25}, {27, 3.9f, -15.5f}), kZero)
      .PutAt(Bunting({39, 3.9f, -24.5f}, {40, 6.2f, -14}), kZero);
  // The two torches flank the foot of the eastern steps, which span x = 20 to 24.
  place.Put(LampPost(), {25.2f, -16.5f}, 220).Put(Torch(), {19.2f, -4}).Put(Torch(), {24.8f, -4});
  PutPalms(place, {{28, -27}, {37.3f, -13}, {42.5f, -31}, {39, -2}});
}

void BuildPrison(Place& place) {
  const auto wire = [&](const Path& path) { place.Run(path, 4.0f, WireFence); };
  // Walls and wire together enclose x = -34 to -14 and z = 12 to 30. Besides the gateway they
  // leave two breaks: x = -31 to -25 in the north side and z = 19 to 24 in the east.
  place.Run({{-31, 30}, {-34, 30}, {-34, 12}, {-27.5f, 12}}, 6.0f, YardWall);
  place.Run({{-25, 30}, {-14, 30}, {-14, 24}}, 6.0f, YardWall);
  wire({{-14, 19}, {-14, 12}, {-22, 12}});
  place.Put(Gateway(5.0f), {-24.8f, 12}).Put(Watchtower("PrisonTower"), {-5, 17}, 270);
  place.Put(Cage().Mark("Cage0", kZero), {-17.5f, 27}, 215)
      .Put(Cage().Mark("Cage1", kZero), {-31, 15.5f}, 60);
  place.Put(Campfire(), {-22, 19}).Put(Floodlight(), {-33, 24}, 100);
  place.Put(Home({9, kStorey, 7}, 13), {-26, 41}, 180)
      .Put(Home({8, kTwoStoreys, 7}, 14), {-15, 41}, 180)
      .Put(Home({8, kStorey, 8}, 15), {-3.5f, 36}, 270);
  place.Put(Home({10, kStorey, 6}, 16), {-42, 20}, 90).Put(RuinedWall(5, 2), {-39, 30}, 160);
  place.Put(Handcart(), {-40, 9}, 70).Put(RugRack(3), {-2.5f, 9}, 80).Put(DrumStack(0), {-12, 29});
  place.Put(LampPost(), {-8, 27}, 180).Put(LampPost(), {-15, 6}, 340).Put(Torch(), {-32, 32});
  PutPalms(place, {{-9, 42}, {-36.5f, 7}, {-1, 29}});
}

void BuildCitadel(Place& place) {
  // A 4 m arch is 7 m wide in all, so each rampart breaks for 7 m: z = 20.5 to 27.5 here, and x =
  // 18.5 to 25.5 at the head of the eastern steps.
  place.Run({{2, kNorth}, {2, 27.5f}}, 7.0f, Rampart).Put(MudArch(4.0f), {2, 24}, 90);
  place.Run({{2, 20.5f}, {2, 5}, {18.5f, 5}}, 8.5f, Rampart).Put(MudArch(4.0f), {22, 5});
  place.Run({{25.5f, 5}, {kEast - 2.0f, 5}}, 7.0f, Rampart)
      .Put(MudTower(5.6f, "CitadelTower"), {2, 5});
  place.Put(Keep(), {23, 40.5f}, 180).Put(Cistern({7, 4.5f}), kCourt);
  place.Put(HomeWithStairs({9, kStorey, 6}, 17), {8.5f, 13.5f}, 90)
      .Put(Home({8, kTwoStoreys, 7}, 18), {8, 41}, 180)
      .Put(Home({10, kStorey, 7}, 19), {41, 12}, 270);
  place.Put(CamouflageNet({7, 6}), {40, 25}, 90).Put(MapTable(), {41.5f, 25}, 90);
  place.Put(RadioSet(), {42.5f, 27.5f}, 250)
      .Put(RadioMast(), {43, 20})
      .Put(Generator(), {43, 31}, 90);
  place.Put(Parked(Vehicle::Jeep), {7, 32}, 110).Put(CrateStack(3), {35, 43.5f});
  place.Put(Floodlight(), {33, 8}, 325)
      .Put(Floodlight(), {13, 30}, 125)
      .Put(Torch(), {37.5f, 29.5f});
  place.Put(LampPost(), {38, 44}, 170);
  // The four palms are centred on `kCourt`, but as plain numbers, so they don't follow if it
  // moves.
  PutPalms(place, {{17.5f, 17}, {28.5f, 17}, {17.5f, 25}, {28.5f, 25}});
}

void BuildApproaches(Place& place) {
  place.Put(Nest(), {-7, -54}, 170)
      .Put(Barricade(), {4.5f, -50}, 10)
      .Put(Signpost(Sign::Warning), {6, -64}, 170);
  place.Lay(Wreck(Vehicle::Truck), {10, -58}, 140).Lay(Wreck(Vehicle::Jeep), {58, -27}, 60);
  place.Put(RuinedWall(7, 3), {24, -64}, 10).Put(RuinedWall(6, 4), {20.5f, -68}, 100);
  place.Put(RuinedWall(6, 5), {3, -81}, 190).Put(RuinedWall(6, 6), {63, -14}, 80);
  place.Put(RuinedWall(7, 7), {44, -56}, 310).Put(Tent({4.2f, 5.5f}, kCanvas), {-33, -55}, 120);
  place.Put(Campfire(), {-27, -53}).Put(Jars(), {-11, -62});
  // Where the roads leave the map, something stands across them.
  place.Put(Parked(Vehicle::Truck), {14.5f, -93}, 110)
      .Put(Parked(Vehicle::Truck), {78, -23.5f}, 10);
  // The barricades stand on either side of the truck at (14.5, -93); the next pair does the same
  // for the one on the east road.
  for (const Vec2& point : Path{{9, -94.5f}, {20, -92.5f}}) place.Put(Barricade(), point, 355);
  for (const Vec2& point : Path{{77.5f, -29}, {77.5f, -18}}) place.Put(Barricade(), point, 90);
  place.Put(Floodlight(), {-4.5f, -48}, 160).Put(Floodlight(), {49, -15.5f}, 115);
  place.Put(LampPost(), {9, -72}, 290)
      .Put(LampPost(), {17, -87}, 280)
      .Put(LampPost(), {67, -24.5f});
  PutPalms(place, {{26, -67}, {55, -11}, {57, -9}, {60, -38}, {-12, -49}, {16, -49}});
}

void PutCover(Place& place) {
  // x, z and yaw: outside the gates, then the market, the depot, the east street, the prison and
  // the citadel.
  constexpr std::array<float, 3> kSpots[] = {
      {12, -51, 170},   {-4, -63, 10},  {8, -75, 0},    {17, -76, 340},   {53, -15, 90},
      {62, -23.5f, 80}, {-3, -17, 180}, {6, -21, 200},  {3, -30, 0},      {-7, -24, 90},
      {-26, -29, 90},   {-33, -24, 60}, {-31, -33, 20}, {19, -18, 90},    {31, -22, 90},
      {39, -17.5f, 90}, {21, -11, 0},   {-27, 24, 330}, {-19, 15.5f, 90}, {-8, 21, 80},
      {-19, 34, 90},    {-11, 8, 0},    {20, 11.5f, 0}, {29, 12, 20},     {13, 21, 80},
      {33, 21, 45},     {22, 28.5f, 0}, {38, 35, 30}};
  int n = 0;
  for (const auto& [x, z, yaw] : kSpots) {
    // The index decides the kind: 0 is sandbags, 1 crates, 2 sandbags with drums beside them, and
    // 3 to 5 the same but without drums. A spot inserted midway therefore changes the kind and the
    // marker name of those after it, while one added at the end leaves them alone.
    Piece piece = n % 3 == 1 ? CrateStack(n * 2) : Sandbags(3.0f);
    if (n % 6 == 2) piece.Put(DrumStack(n), {2.2f, 0.0f, 0.0f});
    // `n` goes up only here, after the piece has been chosen by it.
    place.Put(piece.Mark("Cover" + std::to_string(n++), kZero), {x, z}, yaw);
  }
}

}  // namespace bake::compound

// The pictures of the story's opening and ending. content/screens/startup/Story.cpp moves their
// layers by these names.

#include "bake/kit/Recipe.h"
#include "bake/story/Landscape.h"
#include "bake/story/Motifs.h"

namespace bake::story {
namespace {

constexpr auto Hex(std::uint32_t rgb, float alpha = 1.0f) { return Color::Hex(rgb, alpha); }

constexpr Color kLamplight = Hex(0xFFD98A);
constexpr Color kPetals = Hex(0xFFB020);

/// The same two ranges stand behind the valley, in every light.
void Mountains(Image& image, Color rock, Color haze) {
  // The far range goes first, 45% of the way to the haze, so that the nearer one overlaps it.
  Ridge{365, 105, 430, 3, 1.0f}.Paint(image, Lerp(rock, haze, 0.45f), haze, 170);
  Ridge{420, 62, 330, 8, 0.8f}.Paint(image, rock, haze, 190);
}

constexpr Ridge kVillageHill{490, 34, 520, 21, 0.0f, -0.03f};
// Where the cottages stand along the hill. Raid puts its smoke and flames at these same places, so
// moving a house moves its fire too.
constexpr float kCottages[] = {470, 590, 715, 1180, 1300};

// Works from back to front: the woods, then the buildings and oaks, and the hill last, over the
// feet of what stands on it. It draws on whatever layer it is handed, so the caller decides
// whether the village can move apart from the sky.
void Village(Image& image, Color color, Color mist, Color windows) {
  const Color woods = Lerp(color, mist, 0.55f);
  constexpr Ridge kWoods{468, 26, 380, 14};
  kWoods.Scatter(image, 0, 520, 11, 4.2f, woods, Pine);
  kWoods.Scatter(image, 1230, kWidth, 11, 4.2f, woods, Pine);
  kWoods.Paint(image, woods, mist, 110);
  // The negative scale mirrors the cottages at 470 and 590, which are also a little larger than
  // the other three.
  for (const float x : kCottages)
    Cottage({image, kVillageHill.At(x), x < 600 ? -8.5f : 7.5f, color}, windows);
  Windmill({image, kVillageHill.At(1040), 11.0f, color}, windows);
  kVillageHill.Scatter(image, 90, 420, 95, 9.0f, color, Oak);
  kVillageHill.Scatter(image, 1400, kWidth, 95, 9.0f, color, Oak);
  kVillageHill.Paint(image, color, Lerp(color, mist, 0.8f), 120);
}

// The other pictures follow this pattern: one NextLayer for each part that moves by itself, filled
// from back to front. The drawing relies on `image` standing for the layer in hand, since the
// result of NextLayer is often dropped and `image` used again. A NextLayer call therefore has to
// come before the drawing meant for it.
void Valley() {
  Picture picture("Valley");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x27556B),
      Hex(0x86AFA5),
      Hex(0xFFDC96),
      Hex(0xF3D9B0),
      Hex(0xFFF6D6),
      {770, 268},
      46,
      0,
      4}
      .Paint(image);
  Mountains(image, Hex(0x6F948C), Hex(0xEBD6A0));
  Birds(picture.NextLayer("Birds"), {1230, 215}, 9, Hex(0x24423F));
  Village(picture.NextLayer("Village"), Hex(0x35594A), Hex(0xC4C387), kLamplight);

  picture.NextLayer("Meadow");
  constexpr Ridge kField{588, 24, 600, 5, 0.0f, 0.035f};
  constexpr Color kShade = Hex(0x24412F);
  Oak({image, kField.At(290), 33.0f, kShade});
  Person({image, kField.At(800), 58.0f, kShade}, Walker::Bundle, 0.7f);
  Person({image, kField.At(745), 36.0f, kShade}, Walker::Villager, 1.0f);
  // Painted after the tree and the walkers, so that the field overlaps their feet instead of
  // leaving them perched on its edge.
  kField.Paint(image, kShade, Hex(0x4F6B3A), 130);
  kField.Grass(image, 22, kShade);
  constexpr Ridge kVerge{676, 16, 400, 9};
  kVerge.Paint(image, Hex(0x0E1C17), Hex(0x0E1C17));
  kVerge.Grass(image, 74, Hex(0x0E1C17), kPetals);
  picture.FinishWithStill();
}

// Draws one fire standing on the pen's origin: a glow, two sets of tongues, and sparks above.
void Flames(const Pen& pen) {
  // Seeding by position gives each house a fire of its own shape; two fires at the same x would
  // match. All the draws below share this stream, so changing one count reshapes what follows.
  RandomStream random(RoundToInt(pen.origin.x));
  pen.Tinted(Hex(0xFF8A2A, 0.9f)).Glow({0, 2}, 18.0f);
  // The yellow tongues come second and at 0.6 of the size, so they sit inside the orange ones as a
  // hotter core.
  for (const auto& [color, size] : {std::pair{Hex(0xFF7A1E), 1.0f}, {Hex(0xFFD46A), 0.6f}}) {
    for (int tongue = 0; tongue < 9; ++tongue) {
      const float x = random.Range(-2.4f, 2.4f) * size;
      const float height = random.Range(4.0f, 9.5f) * size;
      // Bending left of the root and ending right of it gives each tongue an S-like lick.
      pen.Tinted(color).Blade({x, 0}, {x - 1.2f, height * 0.5f}, {x + 1.3f, height}, 0.85f * size);
    }
  }
  for (int spark = 0; spark < 24; ++spark) {
    const float rise = random.Range(6.0f, 30.0f);
    // The sideways drift grows with the height: a spark 6 up lies between -1.2 and 4.2, one 30 up
    // between -6 and 21.
    pen.Tinted(kLamplight)
        .Disc({rise * random.Range(-0.2f, 0.7f), rise}, random.Range(0.07f, 0.18f));
  }
}

void Raid() {
  Picture picture("Raid");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x1E0F1A),
      Hex(0x7A2426),
      Hex(0xF0772E),
      Hex(0x2A1218),
      Hex(0xFFB866),
      {860, 300},
      58,
      0,
      11}
      .Paint(image);
  Mountains(image, Hex(0x6A2226), Hex(0xD45A2A));

  picture.NextLayer("Fires");
  for (const float x : kCottages) {
    // Image y runs down, so taking 28 away starts the smoke above the hill line. It is drawn
    // before the village, and so rises from behind the roofs.
    const Vec2 roof = kVillageHill.At(x) - Vec2{0, 28};
    // The remainder varies the columns without a random stream: x = 470 gives 330 + 130 = 460, and
    // x = 715 gives 365.
    Smoke(image, roof, 330 + std::fmod(x, 170.0f), 230, Hex(0x8A3418), Hex(0x1C0D12));
  }
  Village(image, Hex(0x33121A), Hex(0xA83C24), Hex(0xFF9A3A));
  // Only three of the five houses burn with open flames, drawn over the village and 26 pixels
  // above the hill line.
  for (const float x : {kCottages[0], kCottages[2], kCottages[3]}) {
    Flames({image, kVillageHill.At(x) - Vec2{0, 26}, 7.0f, colors::kFlame});
  }

  picture.NextLayer("Convoy");
  constexpr Ridge kRoad{592, 0, 500, 1, 0.0f, -0.035f};
  constexpr Color kSoot = Hex(0x160A0F);
  // The negative scale turns the convoy to face left. Because mirroring also flips the tilt, -2
  // degrees dips the front, on the left, by a slope of about 0.035, the size of the road's own
  // last value.
  const auto onRoad = [&](float x) { return Pen{image, kRoad.At(x), -25.0f, kSoot, -2.0f}; };
  Tank(onRoad(640), 7.0f);
  for (const float x : {950.0f, 1250.0f, 1550.0f}) Truck(onRoad(x), kLamplight);
  for (const float x : {350.0f, 410.0f, 455.0f})
    Person(onRoad(x).At({}, 1.15f), Walker::Guard, 0.9f);
  kRoad.Paint(image, kSoot, Hex(0x35131A), 110);

  picture.NextLayer("Wire");
  constexpr Ridge kVerge{684, 14, 400, 2};
  kVerge.Paint(image, Hex(0x080407), Hex(0x080407));
  kVerge.Grass(image, 62, Hex(0x080407));
  WireFence({image, {-110, 730}, 150.0f, Hex(0x080407), -7.0f}, 2.5f, 2.4f);
  picture.Finish();
}

void Camp() {
  Picture picture("Camp");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x060C1C),
      Hex(0x142A48),
      Hex(0x3C6584),
      Hex(0x2A4564),
      Hex(0xCFE2F0),
      {1130, 170},
      34,
      320,
      6}
      .Paint(image);
  Mountains(image, Hex(0x1B3452), Hex(0x436C8A));

  picture.NextLayer("Mine");
  constexpr Ridge kYard{500, 16, 420, 12};
  constexpr Color kIron = Hex(0x0F2036);
  Headframe({image, kYard.At(1130), 12.0f, kIron});
  kYard.Scatter(image, 0, 330, 20, 8.0f, kIron, Pine);
  kYard.Scatter(image, 1430, kWidth, 20, 8.0f, kIron, Pine);
  for (const float x : {720.0f, 850.0f}) Cottage({image, kYard.At(x), 8.0f, kIron}, kLamplight);
  kYard.Paint(image, kIron, Hex(0x5A84A0), 105);
  // Ten pixels below the yard's line, and drawn after the yard is painted, so the tower stands in
  // front of it.
  const Pen tower{image, kYard.At(440) + Vec2{0, 10}, 27.0f, Hex(0x0A1627)};
  Watchtower(tower);
  // Taking the lamp's place through the tower's own pen, here about 51 pixels right of its origin
  // and 275 above, keeps the beam on the lamp if the tower is moved or resized.
  Beam(image, tower.ToPixels(kTowerLamp), {1000, 600}, 0.24f, Hex(0xFFF0C8, 0.7f));

  picture.NextLayer("Column");
  constexpr Ridge kPath{612, 5, 500, 3};
  constexpr Color kFigures = Hex(0x07101D);
  // Guards lead and close the column, with seven prisoners between them.
  for (int i = 0; i < 9; ++i) {
    const Walker kind = i == 0 || i == 8 ? Walker::Guard : Walker::Prisoner;
    // The remainders break up the even spacing and height. Figure 1 stands at 560 + 80 + 9 = 649
    // with 75 pixels a unit, figure 2 at 738 with 73.
    const Pen pen{image, kPath.At(560 + i * 80 + i % 3 * 9), 70.0f + i * 5 % 7, kFigures};
    // Strides step through 0.35, 0.95, 0.75 and 0.55, so neighbours are out of step and none
    // passes Person's limit of 1.
    Person(pen, kind, 0.35f + 0.2f * (i * 3 % 4));
  }
  kPath.Paint(image, kFigures, kFigures);
  kPath.Grass(image, 18, kFigures);

  // At 235 pixels a unit the fence runs from 330 pixels left of the picture to x = 1785, with
  // posts 564 pixels apart.
  WireFence({picture.NextLayer("Fence"), {-330, 740}, 235.0f, Hex(0x02060C)}, 9.0f, 2.4f);
  picture.Finish();
}

void Return() {
  Picture picture("Return");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x142C3E),
      Hex(0x4A7078),
      Hex(0xFFB65C),
      Hex(0xD98E62),
      Hex(0xFFEDBE),
      {720, 300},
      60,
      40,
      15}
      .Paint(image);
  Mountains(image, Hex(0x4F6F70), Hex(0xE8B070));

  picture.NextLayer("Jungle");
  // Three rows from far to near. Each is 62 pixels lower, larger, darker and less hazy than the
  // one before, and covers its foot.
  for (int row = 0; row < 3; ++row) {
    const Ridge canopy{480.0f + 62 * row, 30, 360, 30 + row};
    const Color leaves = Lerp(Hex(0x5C7A64), Hex(0x1B3833), row / 2.0f);
    canopy.Scatter(image, 10, kWidth, 150, 5.0f + 3 * row, leaves, Palm);
    // Sinking each oak 4 units, about 14 pixels in the first row, hides more of its lower part
    // behind the canopy painted next.
    canopy.Scatter(image, 0, kWidth, 12 + 7 * row, 3.4f + 2 * row, leaves, [](const Pen& pen) {
      Oak(pen.At({0.0f, -4.0f}));
    });
    canopy.Paint(image, leaves, Lerp(leaves, Hex(0xD9B078), 0.6f - 0.2f * row), 110);
  }

  Helicopter({picture.NextLayer("Helicopter"), {1130, 225}, 16.0f, Hex(0x172B30), -7.0f});

  picture.NextLayer("Soldier");
  constexpr Color kShade = Hex(0x071112);
  // The origin is where the soldier stands, so the cliff, palm and ferns are all placed from
  // there, at 200 pixels a unit.
  const Pen cliff{image, {560, 575}, 200.0f, kShade};
  cliff.Polygon({{-3, -1},
                 {-3, 0.25f},
                 {-1.7f, 0.14f},
                 {-0.6f, 0},
                 {0.9f, -0.02f},
                 {1.1f, -0.14f},
                 {1.05f, -0.3f},
                 {1.4f, -0.46f},
                 {1.6f, -1}});
  // The rock under the raised foot. Its top stays at 0.22 to 0.23 from x = 0.3 to 0.66, which
  // covers the stretch Soldier asks for.
  cliff.Polygon({{0.1f, -0.1f}, {0.2f, 0.14f}, {0.3f, 0.23f}, {0.66f, 0.22f}, {0.9f, -0.1f}});
  Soldier(cliff);
  Palm(cliff.At({-2.1f, 0}, 0.27f));
  // x is negative here, so ferns farther left are larger: 0.75 at -2.5, but 0.605 at -1.05.
  for (const float x : {-2.5f, -1.75f, -1.05f}) Fern(cliff.At({x, 0}, 0.5f - 0.1f * x));
  for (const float x : {1330.0f, 1560.0f}) Fern({image, {x, 715}, x / 9, kShade});
  picture.FinishWithStill();
}

void Port() {
  // The cranes, the wharf, the ship and the water all take their height from this, so they have to
  // move together.
  constexpr int kWaterLevel = 480;
  // Shared by the sky and the water, to keep the sun's light on the water below the sun.
  constexpr Vec2 kSun{905, 385};
  Picture picture("Port");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x1D3C55), Hex(0x6C93A0), Hex(0xFFC9A0), Hex(0xF0B8A0), Hex(0xFFF3DC), kSun, 48, 0, 23}
      .Paint(image);
  Ridge{462, 30, 380, 4, 0.7f}.Paint(image, Hex(0xA5A5A4), Hex(0xEBC3A4), 70);

  picture.NextLayer("Docks");
  constexpr Color kSteel = Hex(0x2C4757);
  Smoke(image, {1190, 420}, 400, 300, Hex(0x2E3C48), Hex(0x51626E));
  Crane({image, {730, kWaterLevel}, 3.6f, Hex(0x77868E)});
  Crane({image, {150, kWaterLevel}, 6.0f, kSteel});
  Crane({image, {450, kWaterLevel}, 7.0f, kSteel});
  const Ridge wharf{kWaterLevel - 14, 0, 100, 7};
  wharf.Scatter(image, 0, 640, 36, 6.0f, kSteel, Containers);
  // With a scale of 1 the units are pixels, so this fills the 14 rows between the water and the
  // ridge on which the containers stand.
  Pen{image, {0, kWaterLevel}, 1.0f, kSteel}.Box(0, 0, 700, 14);
  // Mirrored to face left; the tilt then lifts the bow, not the stern. The water is painted
  // afterwards, over this layer.
  Ship({image, {1240, kWaterLevel}, -6.0f, kSteel, 5.0f});
  Water(image, kWaterLevel, Hex(0xD9B7A2), Hex(0x1E4256), kSun.x, Hex(0xFFF0D0));

  Birds(picture.NextLayer("Birds"), {880, 190}, 8, Hex(0x203642));

  const Pen quay{picture.NextLayer("Quay"), {660, 600}, 125.0f, Hex(0x09131A)};
  quay.Box(-6, -0.22f, 1.9f, 0);
  // Seven posts, from -5.4 to 1.5, so the last ends at 1.7, inside the deck's edge at 1.9.
  for (float x = -5.4f; x < 2.0f; x += 1.15f) quay.Box(x, -1, x + 0.2f, 0.14f);
  // The stacked boxes reach slightly into what they stand on, because two smooth edges that merely
  // touch would let a thin seam show through.
  quay.Box(-3.6f, -0.1f, -2.5f, 0.95f);
  quay.Box(-3.4f, 0.9f, -2.75f, 1.5f);
  quay.Box(-2.4f, -0.1f, -1.85f, 0.8f);
  // Holds up the soldier's raised foot: its top is 0.23 high from 0.27 to 0.7, wider than the foot
  // needs.
  quay.Polygon({{0.2f, -0.1f}, {0.27f, 0.23f}, {0.7f, 0.23f}, {0.78f, -0.1f}});
  Soldier(quay);
  picture.FinishWithStill();
}

void Homecoming() {
  Picture picture("Homecoming");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x3B3560),
      Hex(0xB8707A),
      Hex(0xFFC878),
      Hex(0xFFB48C),
      Hex(0xFFF0C4),
      {850, 320},
      54,
      0,
      31}
      .Paint(image);
  Mountains(image, Hex(0x93637A), Hex(0xF5B67E));
  Village(picture.NextLayer("Village"), Hex(0x59394F), Hex(0xE8A070), kLamplight);

  picture.NextLayer("People");
  constexpr Ridge kRoad{622, 8, 600, 17, 0.0f, 0.02f};
  constexpr Color kShade = Hex(0x241728);
  const struct {
    float x, size;
    Walker kind;
  } walkers[] = {
      {560, 74, Walker::Bundle},   {690, 72, Walker::Woman},     {735, 46, Walker::Villager},
      {785, 78, Walker::Villager}, {930, 70, Walker::Woman},     {1010, 76, Walker::Bundle},
      {1120, 50, Walker::Woman},   {1230, 77, Walker::Villager}, {1330, 73, Walker::Bundle}};
  for (const auto& [x, size, kind] : walkers) {
    // The negative size makes everybody face left. The remainder spreads the strides from 0.6, at
    // x = 560, to 0.975, at x = 930. Whole values of x keep the stride below 1.
    Person({image, kRoad.At(x), -size, kShade}, kind, 0.6f + std::fmod(x, 7.0f) / 16);
  }
  kRoad.Paint(image, kShade, Hex(0x3A2236), 90);
  kRoad.Grass(image, 18, kShade);

  constexpr Ridge kVerge{696, 12, 400, 19};
  kVerge.Paint(picture.NextLayer("Meadow"), Hex(0x110A16), Hex(0x110A16));
  kVerge.Grass(image, 58, Hex(0x110A16), kPetals);
  picture.Finish();
}

void Rust() {
  Picture picture("Rust");
  Image& image = picture.NextLayer("Sky");
  Sky{Hex(0x2F6F96),
      Hex(0x8FC2CE),
      Hex(0xFBEFC0),
      Hex(0xFFFFFF),
      Hex(0xFFFCEA),
      {1180, 215},
      42,
      0,
      42}
      .Paint(image);
  Mountains(image, Hex(0x7FA9A8), Hex(0xE4E6BC));
  // Drawn on the sky's layer, so it moves with the sky. The windows are a dull green here instead
  // of lamplight.
  Village(image, Hex(0x6C9670), Hex(0xCFDA9C), Hex(0x9DB88A));
  Birds(picture.NextLayer("Birds"), {620, 190}, 7, Hex(0x2C4A50));

  picture.NextLayer("Wreck");
  constexpr Ridge kField{578, 14, 600, 27, 0.0f, 0.02f};
  constexpr Color kTurf = Hex(0x3E6434);
  // Set 16 pixels, about a quarter of a unit, below the field's line. The field is painted later
  // and buries the bottom of the tank by that much.
  const Pen wreck{image, kField.At(600) + Vec2{0, 16}, 66.0f, Hex(0x5A2F1E), -4.0f};
  Tank(wreck, 9.0f);
  // Growing from the wreck's own pen, the tree takes on its lean: 8 degrees on top of -4 leaves 4.
  Oak(wreck.Tinted(kTurf).At({-2.6f, 1.5f}, 0.26f, 8.0f));
  // A songbird on the muzzle.
  const Pen bird = wreck.Tinted(Hex(0x1F2C2A)).At({4.7f, 2.83f}, 0.2f);
  // The bird's pen sits at a fixed point on the wreck that goes with the gun raised by 9 degrees.
  // Change that angle and the bird has to be moved by hand.
  bird.Limb({-0.2f, 0.55f}, {0.35f, 1.15f}, 0.5f, 0.32f);
  bird.Polygon({{-1.5f, 0.3f}, {0, 0.9f}, {1.0f, 1.2f}, {0, 0.2f}});
  kField.Paint(image, kTurf, Hex(0x6F8F3E), 130);
  kField.Grass(image, 44, kTurf, Hex(0xFFF4D8));

  constexpr Ridge kVerge{680, 16, 400, 33};
  kVerge.Paint(picture.NextLayer("Meadow"), Hex(0x16301E), Hex(0x16301E));
  kVerge.Grass(image, 92, Hex(0x16301E), kPetals);
  picture.Finish();
}

// Each recipe's name ends in the name its function gives its Picture; keep the two alike.
const Recipe kValley("Story/Valley", Valley);
const Recipe kRaid("Story/Raid", Raid);
const Recipe kCamp("Story/Camp", Camp);
const Recipe kReturn("Story/Return", Return);
const Recipe kPort("Story/Port", Port);
const Recipe kHomecoming("Story/Homecoming", Homecoming);
const Recipe kRust("Story/Rust", Rust);

}  // namespace
}  // namespace bake::story

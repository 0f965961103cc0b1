// Posters and icons of the maker's other games, in the order of their slots.
#include "bake/kit/Noise.h"
#include "bake/kit/Recipe.h"
#include "bake/paint/Painter.h"

namespace bake::paint {
namespace {

// Emblems lie in a square of 100 units.

Figure Car() {
  const Figure wheels = Circle({28, 68}, 10).Mirrored(50);
  const Figure body =
      Polygon({{6, 66}, {8, 52}, {24, 49}, {36, 33}, {64, 33}, {76, 49}, {94, 54}, {94, 66}});
  // The grown wheels cut arches 3 units wider than the tyres, and the rims are joined afterwards;
  // joined before the cut, they would vanish with it.
  return (body - Polygon({{32, 49}, {39, 38}, {61, 38}, {69, 49}}) - wheels.Grown(3)) |
         wheels.Rim(6);
}

Figure Plane() {
  // Just the right half is drawn, up to the middle line at x = 50. Growing it before the mirroring
  // pushes it over that line, so the halves overlap and no seam shows.
  return Polygon({{50, 6},
                  {56, 16},
                  {56, 38},
                  {94, 58},
                  {94, 66},
                  {56, 56},
                  {55, 78},
                  {68, 88},
                  {68, 93},
                  {50, 88}})
      .Grown(0.5f)
      .Mirrored(50)
      .Turned(50, {50, 50});
}

Figure Boat() {
  return Polygon({{12, 72}, {90, 72}, {78, 86}, {24, 86}}) |
         Polygon({{52, 8}, {52, 66}, {86, 66}}) | Polygon({{47, 20}, {47, 66}, {18, 66}});
}

Figure Tree() {
  return Circle({50, 32}, 24) | Circle({30, 50}, 18).Mirrored(50) |
         Rectangle({45, 40}, {55, 92}, 2);
}

Figure Train() {
  const Figure cab = Rectangle({22, 10}, {78, 76}, 12) - Rectangle({30, 22}, {70, 44}, 3);
  return (cab - Circle({35, 61}, 5).Mirrored(50)) | Polyline({{36, 76}, {24, 92}}, 6).Mirrored(50);
}

Figure Rocket() {
  // Two circles of radius 58 overlap in a pointed lens: its sides are at x = 34 and 66, and its
  // nose at y = 12, since 58 and 42 give a height of 40 above y = 52. The rectangle cuts the lower
  // point off flat at y = 72.
  const Figure hull = (Circle({92, 52}, 58) & Circle({8, 52}, 58) & Rectangle({0, 0}, {100, 72}));
  const Figure fins = Polygon({{37, 52}, {22, 80}, {40, 72}}).Mirrored(50);
  return ((hull - Circle({50, 40}, 7)) | fins | Polygon({{43, 76}, {57, 76}, {50, 98}}))
      .Turned(35, {50, 50});
}

Figure Peak() {
  const Figure flag = Polyline({{46, 34}, {46, 8}}, 3) | Polygon({{46, 7}, {70, 15}, {46, 23}});
  return Polygon({{4, 88}, {46, 30}, {62, 56}, {72, 46}, {98, 88}}) | flag;
}

Figure Keep() {
  const Figure tower =
      Polygon({{26, 90}, {31, 36}, {69, 36}, {74, 90}}) | Rectangle({22, 12}, {78, 38});
  // The two notches leave three merlons 12 units wide. The door runs on to y = 104, below the
  // tower's foot at 90, so that its rounded lower corners fall outside and it meets the ground
  // square.
  return tower - Rectangle({34, 8}, {44, 23}).Mirrored(50) - Rectangle({42, 62}, {58, 104}, 8);
}

Figure Lantern() {
  const Figure glass = Rectangle({28, 30}, {72, 82}, 8).Rim(5) | Circle({50, 60}, 9);
  return glass | Polygon({{26, 32}, {50, 16}, {74, 32}}) | Circle({50, 12}, 8).Rim(3) |
         Rectangle({26, 82}, {74, 90}, 2);
}

Figure Crown() {
  return Polygon({{18, 72}, {10, 30}, {33, 50}, {50, 20}, {67, 50}, {90, 30}, {82, 72}}) |
         Rectangle({18, 77}, {82, 86}, 2);
}

Figure Snowflake() {
  return (Polyline({{50, 50}, {50, 8}}, 6) | Polyline({{38, 16}, {50, 28}, {62, 16}}, 5))
      .Around(6, {50, 50});
}

Figure Apple() {
  return Circle({38, 60}, 27).Mirrored(50) | (Circle({70, 30}, 20) & Circle({52, 12}, 20));
}

Figure Bolt() { return Polygon({{60, 4}, {20, 56}, {45, 56}, {36, 96}, {82, 40}, {55, 40}}); }

Figure Ball() {
  const Figure patch = Star({50, 50}, 5, 15, 12);
  // The outer patches reach past the ball, to y = -3 at the top, so the circle of 41 trims them to
  // its edge.
  return Circle({50, 50}, 42).Rim(4) | patch |
         (Circle({50, 50}, 41) &
          (Polyline({{50, 40}, {50, 20}}, 3) | Circle({50, 10}, 13)).Around(5, {50, 50}));
}

Figure Cactus() {
  return Polyline({{50, 16}, {50, 88}}, 17) | Polyline({{24, 36}, {24, 56}, {48, 60}}, 12) |
         Polyline({{76, 26}, {76, 44}, {52, 48}}, 12);
}

Figure Fish() {
  return ((Circle({58, 76}, 48) & Circle({58, 24}, 48)) | Polygon({{26, 50}, {4, 30}, {4, 70}})) -
         Circle({78, 46}, 4);
}

Figure Flame() {
  return (Circle({50, 64}, 28) | Polygon({{24, 54}, {34, 26}, {44, 40}, {56, 4}, {77, 56}})) -
         (Circle({50, 74}, 11) | Polygon({{40, 70}, {52, 48}, {60, 70}}));
}

// A moon behind a cloud: a crescent beside a star would read as a flag's emblem.
Figure Moon() {
  const Figure cloud = Circle({42, 72}, 13) | Circle({60, 64}, 17) | Circle({77, 73}, 11) |
                       Polyline({{40, 80}, {80, 80}}, 10);
  // Cutting away a cloud grown by 4 leaves a gap of that width between moon and cloud, which would
  // otherwise merge into one white shape.
  return ((Circle({44, 44}, 34) - Circle({60, 32}, 28)) - cloud.Grown(4)) | cloud;
}

struct Look {
  // A plain function pointer lets the table below be constexpr; the figure itself is built when
  // PaintEmblem calls it.
  Figure (*emblem)();
  std::uint32_t sky;
  std::uint32_t horizon;
  std::uint32_t land;
};

// The position is the slot: it gives the number in the file names and the seed of the hills. An
// entry put in the middle renumbers the later pictures and changes their landscapes.
constexpr Look kLooks[] = {
    {Car, 0xC2452D, 0xFFC867, 0x4A1F1A},       {Plane, 0x1C6FC4, 0xC5ECFF, 0x1B3F63},
    {Boat, 0x0F7C8C, 0xBFF0DC, 0x0B3648},      {Tree, 0x2E8F5B, 0xE4F59B, 0x123A2A},
    {Train, 0x1B1F55, 0x8F6BD0, 0x0D0E28},     {Rocket, 0x220F4D, 0xF0608F, 0x150A2E},
    {Peak, 0x3E6FA8, 0xFFDDB8, 0x1E2C48},      {Keep, 0x7A3E9D, 0xFFB48A, 0x2A1740},
    {Lantern, 0x12324F, 0xF2A24B, 0x091A29},   {Crown, 0xB5651D, 0xFFE08A, 0x3B2410},
    {Snowflake, 0x3C8FC9, 0xEAF8FF, 0x244E78}, {Apple, 0xD1495B, 0xFFE3A3, 0x3D4A1E},
    {Bolt, 0x2B3245, 0x9FB3C8, 0x11151F},      {Ball, 0x16874A, 0xC7F27A, 0x0B3A22},
    {Cactus, 0xD9622B, 0xFFD98E, 0x5A2718},    {Fish, 0x063B6B, 0x2FC4C9, 0x041E3A},
    {Flame, 0x5A1024, 0xFF7A33, 0x220810},     {Moon, 0x18204F, 0x6FA3C9, 0x0D1630},
};

/// A sky with a low sun, and ridges that darken towards the front.
void PaintLandscape(Painter& painter, const Look& look, Vec2 size, Vec2 sun, int seed) {
  constexpr int kRidges = 4;
  const Color horizon = Color::Hex(look.horizon);
  painter.Wash(Downwards(0.0f, Color::Hex(look.sky), 0.75f * size.y, horizon));
  painter.Fill(Wedge(sun, -7, 7).Around(12, sun), colors::kWhite.WithAlpha(0.06f));
  painter.Fill(Circle(sun, 0.3f * size.y), horizon.WithAlpha(0.35f), 0.25f * size.y);
  for (int ridge = 0; ridge < kRidges; ++ridge) {
    const Figure hills{[=](Vec2 p) {
      // Both axes are measured by the height, so the hills keep their proportions in the wide
      // poster and the square icon. The ridge as second coordinate gives each one its own outline,
      // and the falling factor, 3.0 down to 1.5, makes the front ridges broader.
      const float rise = Fractal(Vec2(p.x / size.y * (3.0f - 0.5f * ridge), ridge), 3, seed);
      // Since y runs downwards, this is negative, and so inside the figure, below the skyline.
      // With a rise of 0 and a height of 90 the farthest ridge stands at y = 57.6 and the nearest
      // at 80.55, so each leaves a strip of the one behind it.
      return size.y * (0.64f + 0.085f * ridge + 0.09f * rise) - p.y;
    }};
    painter.Fill(hills, Lerp(horizon, Color::Hex(look.land), (ridge + 1.2f) / kRidges));
  }
}

void PaintEmblem(Painter& painter, const Look& look, Vec2 centre, float size) {
  const Figure emblem = look.emblem().Scaled(size / 100.0f, {50, 50}).Moved(centre - Vec2(50, 50));
  painter.Fill(emblem.Moved({0, 0.03f * size}), Color::Hex(look.land, 0.55f), 0.05f * size);
  // The gradient ends a full size below the centre while the emblem ends at about half, so its
  // foot gets some 0.8 / 1.3 of the way to the horizon colour and stays lighter than that.
  painter.Fill(emblem, Downwards(centre.y - 0.3f * size, colors::kWhite, centre.y + size,
                                 Color::Hex(look.horizon)));
}

void BakeGame(int slot) {
  const Look& look = kLooks[slot];
  const std::string number = std::to_string(slot + 1);
  // 768 pixels for 160 units make 4.8 to the unit, so the height of 432 is the 90 units passed on
  // below.
  Painter poster(768, 432, 160.0f);
  PaintLandscape(poster, look, {160, 90}, {80, 36}, slot);
  PaintEmblem(poster, look, {80, 36}, 42.0f);
  poster.Save("Promotion/Poster" + number);

  Painter icon(160, 160);
  PaintLandscape(icon, look, {100, 100}, {50, 48}, slot);
  PaintEmblem(icon, look, {50, 48}, 68.0f);
  icon.Save("Promotion/Icon" + number);
}

const bool kRegistered = [] {
  for (int slot = 0; slot < std::ssize(kLooks); ++slot) {
    // The slot is captured by value because the loop variable is gone when the recipe runs.
    Recipe("Promotion/Game" + std::to_string(slot + 1), [slot] { BakeGame(slot); });
  }
  return true;
}();

const Recipe kMarks("Promotion/Marks", [] {
  Painter(64, 64)
      .Fill(Circle({50, 50}, 48), colors::kBlack.WithAlpha(0.6f))
      .Fill(Circle({50, 28}, 7) | Rectangle({44, 42}, {56, 78}, 2), colors::kWhite)
      .Save("Promotion/AdChoices");
  Image(4, 4).Save("Promotion/Clear");
  Painter(96, 96)
      .Fill(Rectangle({20, 10}, {80, 60}, 12), colors::kWhite.Scaled(0.8f))
      .Fill(Rectangle({20, 64}, {80, 88}, 6) | Rectangle({4, 42}, {16, 88}, 5).Mirrored(50),
            colors::kWhite)
      .Save("UI/Seat");
});

}  // namespace
}  // namespace bake::paint

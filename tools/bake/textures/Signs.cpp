/*
 * Draws sixteen square plates and pastes them into a four by four atlas, which is weathered as a
 * whole, halved in size and saved. Plate's drawing methods scale from 100 units to pixels and
 * return the plate itself, so calls chain and their order is the order of painting: later shapes
 * cover earlier ones. The order of the array in kSigns decides which cell a plate gets.
 */
#include "bake/textures/Painting.h"

namespace bake {
namespace {

constexpr int kCell = 256;
constexpr Color kInk = Color::Hex(0x26282A);
constexpr Color kCream = Color::Hex(0xEDE4CC);
constexpr Color kYellow = Color::Hex(0xF0B63A);
constexpr Color kRed = Color::Hex(0xCC3F2C);
constexpr Color kDrab = Color::Hex(0x4C5536);

/// A square picture, drawn on a grid of 100 by 100.
struct Plate {
  explicit Plate(Color ground) : image(kCell, kCell, ground) {}

  // Joins neighbouring points with strokes. Outlines are not closed by themselves, so a caller
  // repeats the first point, as Border does; a single point draws nothing.
  Plate& Line(const std::vector<Vec2>& points, float radius, Color color) {
    for (std::size_t i = 1; i < points.size(); ++i)
      Taper(points[i - 1], points[i], radius, radius, color);
    return *this;
  }
  Plate& Taper(Vec2 from, Vec2 to, float fromRadius, float toRadius, Color color) {
    constexpr float kScale = kCell / 100.0f;
    image.Stroke(from * kScale, to * kScale, fromRadius * kScale, toRadius * kScale, color);
    return *this;
  }
  // A stroke of no length, which relies on Stroke rounding its ends.
  Plate& Dot(Vec2 at, float radius, Color color) { return Taper(at, at, radius, radius, color); }
  // Tests every pixel against the rectangle and replaces the colour outright, so the edges are
  // hard until the atlas is reduced.
  Plate& Block(Vec2 from, Vec2 to, Color color) {
    const Rect area{from, to - from};
    image.Apply([&](Vec2 uv, Color old) { return area.Contains(uv * 100.0f) ? color : old; });
    return *this;
  }
  Plate& Border(Color color) {
    return Line({{7, 7}, {93, 7}, {93, 93}, {7, 93}, {7, 7}}, 1.6f, color);
  }

  Image image;
};

Plate Target() {
  Plate plate(Color::Hex(0xE0702E));
  // From large to small, with radii 45, 37, 29, 21 and 13, since each disc covers the middle of
  // the one before.
  for (int ring = 0; ring < 5; ++ring)
    plate.Dot({50, 50}, 45.0f - ring * 8.0f, ring % 2 ? kInk : kCream);
  return plate.Dot({50, 50}, 8.0f, kRed);
}

Plate Hazard() {
  Plate plate(kYellow);
  plate.image.Apply(
      [](Vec2 uv, Color old) { return Fraction(uv.x * 4.0f + uv.y) < 0.5f ? kInk : old; });
  return plate;
}

Plate Flame() {
  return Plate(kYellow)
      .Border(kInk)
      .Taper({50, 62}, {54, 16}, 20, 0, kInk)
      .Taper({41, 64}, {29, 34}, 13, 0, kInk)
      .Taper({60, 64}, {72, 38}, 12, 0, kInk)
      .Taper({50, 72}, {48, 48}, 9, 0, kYellow);
}

Plate Warning() {
  return Plate(kRed)
      .Line({{50, 16}, {86, 80}, {14, 80}, {50, 16}}, 4, kCream)
      .Taper({50, 41}, {50, 57}, 4.5f, 3, kCream)
      .Dot({50, 68}, 4, kCream);
}

Plate Bullets() {
  Plate plate(kDrab);
  for (const float x : {29.0f, 50.0f, 71.0f}) {
    plate.Block({x - 7, 48}, {x + 7, 80}, kYellow).Taper({x, 39}, {x, 19}, 6.5f, 1, kYellow);
  }
  return plate.Border(kYellow);
}

Plate Grenade() {
  Plate plate(kDrab);
  plate.Border(kYellow)
      .Taper({47, 55}, {47, 65}, 18, 19, kYellow)
      .Block({40, 22}, {54, 38}, kYellow);
  // The lines in kDrab match the ground and read as grooves cut into the body, so they have to
  // come after it.
  plate.Line({{50, 23}, {66, 30}, {75, 58}}, 3, kYellow).Line({{47, 42}, {47, 86}}, 1.3f, kDrab);
  for (const float y : {53.0f, 67.0f}) plate.Line({{26, y}, {67, y}}, 1.3f, kDrab);
  return plate;
}

Plate Paper() {
  Plate plate(kCream);
  for (int line = 0; line < 10; ++line) {
    const float y = 26.0f + line * 6.5f;
    // The first four lines end by x = 60, clear of the block that starts at 66. The fifth lies at
    // y = 52, below the block's end at 48, and may run on to 88.
    plate.Line({{12, y}, {(line < 4 ? 40.0f : 68.0f) + 20.0f * Hash(line), y}}, 0.9f, Grey(0.4f));
  }
  return plate.Block({66, 22}, {88, 48}, Grey(0.35f)).Line({{14, 13}, {58, 13}}, 3, kRed);
}

Plate Dials() {
  Plate plate(Color::Hex(0x33383A));
  plate.Border(Grey(0.45f)).Block({14, 15}, {56, 42}, Color::Hex(0x7FD890));
  plate.Line({{17, 30}, {26, 30}, {31, 20}, {38, 38}, {43, 29}, {53, 29}}, 1, kDrab);
  plate.Dot({75, 29}, 13, kCream).Line({{75, 31}, {82, 21}}, 1, kRed);
  for (const float x : {21.0f, 40.0f, 60.0f, 79.0f}) {
    plate.Dot({x, 60}, 7, Grey(0.6f)).Line({{x, 60}, {x + 3, 55}}, 1, kInk);
    plate.Dot({x, 80}, 3.5f, x < 50.0f ? kRed : kYellow);
  }
  return plate;
}

Plate Map() {
  Plate plate(kCream);
  plate.image.Apply([](Vec2 uv, Color old) {
    const float height = Fractal(uv * 2.5f, 3);
    const Color land =
        height < -0.25f ? Color::Hex(0x8FB4BC) : Lerp(old, Color::Hex(0x8FA464), height + 0.4f);
    // Darkens a narrow band each time the height passes a multiple of 1/6, which draws contour
    // lines.
    return land.Scaled(Fraction(height * 6.0f) < 0.12f ? 0.8f : 1.0f);
  });
  return plate.Line({{18, 82}, {36, 58}, {58, 60}, {74, 28}}, 1.4f, kRed)
      .Dot({74, 28}, 5, kRed)
      .Border(kInk);
}

// The strokes form one unbroken line, so a figure must be drawn without lifting the pen. The
// fourth one goes up its stem, down the slant and back across.
Plate Digit(const std::vector<Vec2>& strokes) {
  return Plate(kCream).Border(kInk).Line(strokes, 6, kInk);
}

const Recipe kSigns("Textures/Signs", [] {
  const Plate plates[] = {
      Target(),
      Hazard(),
      Flame(),
      Warning(),
      Plate(Color::Hex(0x2F9058))
          .Block({39, 18}, {61, 82}, kCream)
          .Block({18, 39}, {82, 61}, kCream),
      Bullets(),
      Grenade(),
      Paper(),
      Dials(),
      Plate(kDrab)
          .Line({{18, 50}, {80, 50}}, 7, kCream)
          .Line({{56, 25}, {81, 50}, {56, 75}}, 7, kCream),
      Map(),
      Digit({{39, 33}, {53, 23}, {53, 77}}),
      Digit({{35, 31}, {43, 23}, {58, 23}, {65, 31}, {65, 42}, {35, 77}, {66, 77}}),
      Digit({{35, 23}, {64, 23}, {48, 46}, {59, 47}, {66, 55}, {66, 68}, {58, 77}, {35, 77}}),
      Digit({{59, 77}, {59, 23}, {31, 62}, {69, 62}}),
      Digit({{64, 23}, {37, 23}, {36, 47}, {58, 46}, {66, 55}, {66, 68}, {58, 77}, {35, 77}})};
  Image atlas(kCell * 4, kCell * 4);
  int index = 0;
  for (const Plate& plate : plates) PasteInAtlas(atlas, index++, plate.image);
  // The wear is computed over the whole atlas, so its pattern differs from plate to plate. Where
  // the noise passes 0.55 the paint starts to give way to a dull brown, up to 60% from 0.65 on.
  atlas.Apply([](Vec2 uv, Color old) {
    const float wear = TileNoise(uv, 24, 24, 4);
    return Lerp(old.Scaled(0.96f - 0.06f * wear), Color::Hex(0x8A7C68),
                Ramp(0.55f, 0.65f, wear) * 0.6f);
  });
  // Halving from 1024 to 512 pixels also softens the hard edges left by Block and the stripes.
  atlas.Reduced(2).Save("Textures/Signs");
});

}  // namespace
}  // namespace bake

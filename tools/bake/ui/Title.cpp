// The game's face: its logo, its icon and the backdrop of its menus.
#include "bake/kit/Noise.h"
#include "bake/ui/Palette.h"

namespace bake::paint {
namespace {

// The control point lies at 70 percent of the height but a tenth of the lean, so the blade rises
// almost straight and bends near its tip. Root (25, 84), lean -11 and height 42 give a tip at (14,
// 42) and a bend at (23.9, 54.6).
Figure GrassBlade(Vec2 root, float lean, float height, float width) {
  const Vec2 tip = root + Vec2{lean, -height};
  const Vec2 bend = root + Vec2{lean * 0.1f, -height * 0.7f};
  const Vec2 half{width * 0.5f, 0.0f};
  // The outline goes up the left side to the tip and down the right. Both sides are half a width
  // from the root and the bend and meet at the tip.
  std::vector<Vec2> outline = Curve(root - half, bend - half, tip);
  for (const Vec2& point : Curve(tip, bend + half, root + half)) outline.push_back(point);
  return Polygon(std::move(outline));
}

/// Rounds that grow among the grass, before a low sun; in a square of 100 units.
void Emblem(Painter& painter, float scale, Vec2 corner) {
  // Scaled about the origin first and moved afterwards, so the corner is not scaled: at 0.9 and
  // (3, 5) the middle of the emblem lands on (48, 50).
  const auto placed = [&](const Figure& figure) { return figure.Scaled(scale, {}).Moved(corner); };
  const Figure sun = Circle(kMiddle, 44);
  const Figure meadow = (Cartridge({35, 85}, 53) | GrassBlade({25, 84}, -11, 42, 5.5f) |
                         GrassBlade({19, 84}, -11, 27, 5))
                            .Mirrored(50) |
                        Cartridge({50, 85}, 71) | Rectangle({0, 79}, {100, 100});
  // The meadow is not painted. It is cut out of the sun and shows the night disc below, so that
  // disc must come first. The gradient is in the painter's units, not the emblem's, and needs
  // scale and corner applied by hand: here 5 + 6 * 0.9 = 10.4.
  painter.Fill(placed(sun.Grown(6)), kNight)
      .Fill(placed(sun.Grown(5).Rim(2)), kGold)
      .Fill(placed(sun - meadow), Downwards(corner.y + 6 * scale, kGoldLight, corner.y + 84 * scale,
                                            Color::Hex(0xF07F0C)));
}

/// Bevelled letters of worn metal, between the heights `top` and `bottom`.
void MetalLetters(Painter& painter, const Figure& letters, float top, float bottom, Color light,
                  Color dark) {
  // The noise is sampled ten times more finely in one direction than in the other, which draws its
  // blots out into slanting scratches. A full scratch takes 12 percent of the brightness, and the
  // cap at 1 keeps the mottling from going above the plain gradient.
  const Ink worn([=](Vec2 p) {
    const float scratches =
        Ramp(0.42f, 0.6f, Fractal(Vec2{(p.x - p.y) * 0.05f, (p.x + p.y * 1.6f) * 0.5f}, 3, 5));
    const float wear = 1.0f + 0.05f * Fractal(p * 0.35f, 3, 1) - 0.12f * scratches;
    return Lerp(light, dark, InverseLerp(top, bottom, p.y)).Scaled(std::min(wear, 1.0f));
  });
  // From back to front: soft shadow, dark outline, metal, then the bevel. Letters minus a copy
  // moved down and right leave a sliver on the upper left edges, which is lit; the opposite move
  // leaves the lower right ones, which are shaded.
  painter.Fill(letters.Grown(0.8f).Moved({0, 1.2f}), Shade(0.6f), 2.2f)
      .Fill(letters.Grown(0.8f), kNight)
      .Fill(letters, worn)
      .Fill(letters - letters.Moved({0.4f, 0.7f}), Grey(1.0f, 0.7f))
      .Fill(letters - letters.Moved({-0.4f, -0.7f}), Shade(0.35f));
}

const Recipe kLogo("UI/Logo", [] {
  // 1280 pixels for 250 units is 5.12 to the unit, which makes the picture 100 units high.
  Painter painter(1280, 512, 250.0f);
  Emblem(painter, 0.9f, {3, 5});
  // The limits of the gradient follow from the lettering: 35 plus and minus half of 52 gives 9 and
  // 61. Change them together.
  MetalLetters(painter, Lettering("IRON", {174, 35}, 52, 2.2f).Grown(1.1f), 9, 61, kWhite,
               Color::Hex(0x8497A9));
  MetalLetters(painter, Lettering("MEADOWS", {174, 80.5f}, 22, 2.5f).Grown(0.35f), 69, 92,
               kGoldLight, Color::Hex(0xF08E0E));
  painter.Save("UI/Logo");
});

const Recipe kIcon("UI/Icon", [] {
  Painter painter(256, 256);
  painter.Fill(Rectangle({2, 2}, {98, 98}, 20), Downwards(0, Color::Hex(0x33414F), 100, kNight));
  // 9 is half of what a scale of 0.82 leaves of 100, so the emblem sits in the middle.
  Emblem(painter, 0.82f, {9, 9});
  painter.Save("UI/Icon");
});

/// A line of hills across the backdrop, which is 200 units wide and 100 high.
struct Ridge {
  // The mean height of the crest, measured downwards from the top, so that nearer ridges have
  // larger values.
  float level = 0.0f;
  float relief = 0.0f;
  // Zero means a bare ridge: the loop that plants pines does not run.
  float pineHeight = 0.0f;
  Color color;
  // Picks the noise for the crest, the gaps between the pines and their heights.
  int seed = 0;

  // Walks along one row of the noise, so the same x gives the same height for the land, the pines
  // and the tower. The factor 0.018 makes a swell about 55 units long.
  float At(float x) const { return level + relief * Fractal(Vec2{x * 0.018f, 0.5f}, 4, seed); }
};

Figure Pine(Vec2 foot, float height) {
  // Half a tree of unit height, with its tip at y -1 and its foot at 0; the mirror supplies the
  // other half.
  std::vector<Vec2> outline = {{0, -1}};
  for (int tier = 1; tier <= 5; ++tier) {
    // A tier goes out to a branch tip and back in to a point slightly higher, so the boughs droop.
    // For tier 5 these are (0.27, -0.10) and (0.11, -0.15).
    outline.emplace_back(0.05f * tier + 0.02f, -1 + 0.18f * tier);
    outline.emplace_back(0.022f * tier, -1 + 0.17f * tier);
  }
  // The trunk goes on below the foot, to be buried in the land. Its last point lies just across
  // the middle line so that the two halves overlap without a seam.
  outline.insert(outline.end(), {{0.03f, -0.14f}, {0.03f, 0.3f}, {-0.01f, 0.3f}});
  return Polygon(std::move(outline)).Mirrored(0).Scaled(height, {}).Moved(foot);
}

Figure Watchtower(Vec2 foot) {
  // One leg and one zigzag brace; mirrored, the braces cross. The legs end 4 units below the foot,
  // inside the hill.
  const Figure frame = Polyline({{-5.5f, 4}, {-3.4f, -19}, {-3.8f, -27}}, 0.8f) |
                       Polyline({{-5.2f, 0}, {4.3f, -9}, {-4.3f, -9}, {3.5f, -18}}, 0.45f);
  return (frame.Mirrored(0) | Rectangle({-5, -22.5f}, {5, -18.5f}) |
          Polygon({{-6.6f, -26.5f}, {0, -30}, {6.6f, -26.5f}}))
      .Moved(foot);
}

Color Dusk(Vec2 p) {
  const Color sky = Lerp(Color::Hex(0x0F161F), Color::Hex(0x34495A), Ramp(-10, 66, p.y));
  // Sampled about seven times more coarsely along x than along y, which pulls the noise into flat
  // banks of cloud.
  const float clouds = Ramp(-0.1f, 0.7f, Fractal(Vec2{p.x * 0.016f, p.y * 0.11f}, 4, 2));
  // The low sun, off to the right at (138, 62). The glow falls to 37 percent about 48 units to the
  // side but only 18 up or down, so it spreads along the horizon.
  const float glow = std::exp(-Length((p - Vec2{138, 62}) * Vec2{0.021f, 0.055f}));
  const Color lit = Lerp(sky, Color::Hex(0xF0A03C), glow * (0.8f + 0.4f * clouds));
  // The hash adds a faint grain with 9 cells to a unit, close to the backdrop's 8.4 pixels, so a
  // cell is about one pixel.
  return lit.Scaled(1.0f + 0.12f * clouds + 0.012f * Hash(Truncate(p.x * 9), Truncate(p.y * 9)));
}

const Recipe kBackdrop("UI/Backdrop", [] {
  // Listed from far to near, and painted in that order so that nearer ridges cover farther ones.
  // They get lower, darker and taller in pines.
  constexpr Ridge kRidges[] = {{57, 15, 0, Color::Hex(0x2F3C49), 11},
                               {67, 11, 3.5f, Color::Hex(0x222E3A), 4},
                               {78, 8, 7, Color::Hex(0x17202A), 7},
                               {92, 6, 17, Color::Hex(0x0B1015), 9}};
  Painter painter(1680, 840, 200.0f);
  painter.Wash(Ink(Dusk));
  for (const Ridge& ridge : kRidges) {
    const Ink hazy([&](Vec2 p) {
      // The mist takes the sky's colour at the same x but at a fixed height, so it is warm below
      // the sun and cold away from it.
      const Color mist = Lerp(Color::Hex(0x3A4C5C), Dusk({p.x, 50}), 0.5f);
      return Lerp(ridge.color, mist, 0.4f * Ramp(ridge.level - 4, ridge.level + 24, p.y));
    });
    // Negative below the crest, which is inside. The height above a slope overstates the distance
    // to it, by 1.41 on one of 45 degrees, and the factor 0.7 makes up for that so the edge
    // doesn't get too sharp.
    Figure land{[&](Vec2 p) { return (ridge.At(p.x) - p.y) * 0.7f; }};
    // The pine height serves as the mark of the third ridge, so changing that 7 in the table also
    // takes the tower away. Joined to the land, it gets the same haze.
    if (ridge.pineHeight == 7) land = land | Watchtower({152, ridge.At(152)});
    painter.Fill(land, hazy);
    // The step grows with the pines: 1.26 units for a height of 3.5, 6.12 for 17. The test for a
    // height above zero matters, since a step of 0 would never reach 200.
    for (float x = 0; ridge.pineHeight > 0 && x < 200; x += ridge.pineHeight * 0.36f) {
      // The distance from x 105 is added to the noise, 0 there and 0.7 at x 5, so the gaps gather
      // in the middle and the sides stay wooded.
      if (Noise(Vec2{x * 0.03f, 0.5f}, ridge.seed) + std::abs(x - 105) * 0.007f < 0.3f) continue;
      const float height = ridge.pineHeight * (0.6f + 0.7f * Hash(Truncate(x * 10), ridge.seed));
      // Set lower by 0.16 of its height, so the lowest boughs, at 0.1 above the foot, dip into the
      // crest and no bare trunk shows.
      painter.Fill(Pine({x, ridge.At(x) + 0.16f * height}, height), hazy);
    }
  }
  painter.Save("UI/Backdrop");
});

}  // namespace
}  // namespace bake::paint

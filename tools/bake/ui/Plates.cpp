// The shapes behind things: sliced plates, knobs, rings and washes. Most are pale, to be tinted.
#include "bake/kit/Noise.h"
#include "bake/ui/Palette.h"

namespace bake::paint {
namespace {

/// A square with its top left and bottom right corners cut off.
Figure CutSquare(float side, float cut) {
  // The outline runs clockwise from the top edge. With a side of 128 and a cut of 34 the slants
  // join (34, 0) to (0, 34) and (128, 94) to (94, 128). The cut must stay below the side, or the
  // straight edges vanish and the outline crosses itself.
  return Polygon(
      {{cut, 0}, {side, 0}, {side, side - cut}, {side - cut, side}, {0, side}, {0, cut}});
}

/// One unit to the pixel.
Painter Pixels(int side) { return {side, side, static_cast<float>(side)}; }

// Fills the shape twice, the second time 2 pixels smaller and darker, so that the first fill
// survives as a pale rim.
void Plate(const std::string& path, int side, float cut) {
  const Figure plate = CutSquare(side, cut);
  Pixels(side)
      .Fill(plate, Downwards(0, Grey(1.0f), side, Grey(0.96f)))
      .Fill(plate.Grown(-2), Downwards(0, Grey(0.86f), side, Grey(0.72f)))
      .Save(path);
}

const Recipe kShapes("UI/Shapes", [] {
  Plate("UI/Shapes/Panel", 128, 34);
  Plate("UI/Shapes/Card", 64, 18);

  // The overlap of the button with a copy moved up by 7 ends at y 121, so the grey of the first
  // fill shows as a lip from 121 to 128. The last fill is 2 pixels smaller but cut by the same
  // copy, so its light border runs round the top and sides and is absent along the lip.
  const Figure button = CutSquare(128, 20);
  Pixels(128)
      .Fill(button, Grey(0.6f))
      .Fill(button & button.Moved({0, -7}), Downwards(0, kWhite, 128, Grey(0.9f)))
      .Fill(button.Grown(-2) & button.Moved({0, -7}), Downwards(0, Grey(0.97f), 128, Grey(0.84f)))
      .Save("UI/Shapes/Button");
  Pixels(64).Fill(CutSquare(64, 18).Rim(4), kWhite).Save("UI/Shapes/Outline");
  Pixels(32).Fill(Rectangle({0, 0}, {32, 32}, 7), kWhite).Save("UI/Shapes/Round");
  // A radius of 31 is just under half of 64, which leaves a straight run of 2 pixels on each side.
  Pixels(64).Fill(Rectangle({0, 0}, {64, 64}, 31), kWhite).Save("UI/Shapes/Pill");
  Pixels(128).Fill(Rectangle({24, 24}, {104, 104}, 16), kWhite, 23).Save("UI/Shapes/Halo");
  Pixels(32).Wash(Downwards(4, kWhite, 32, Grey(0.76f))).Save("UI/BarFill");
});

const Recipe kRounds("UI/Rounds", [] {
  // A radius of 49 in a picture 100 units wide leaves one unit clear, so the edge isn't clipped by
  // the border.
  const Figure disc = Circle(kMiddle, 49);
  Painter(256, 256).Fill(disc, kWhite).Save("UI/Disc");
  Painter(256, 256).Fill(disc.Rim(10), kWhite).Save("UI/Ring");
  Painter(256, 256).Fill(disc.Rim(2.2f), kWhite).Save("UI/ThinRing");
  // The angle is measured clockwise from the top as a part of a turn: 0 at the top, 0.25 at the
  // right, 0.5 at the bottom. On the left atan2 is negative, and Fraction turns -0.25 into 0.75,
  // so the alpha climbs through the whole turn.
  const Ink tail([](Vec2 p) {
    return Grey(1.0f, Fraction(std::atan2(p.x - 50.0f, 50.0f - p.y) / (2.0f * kPi)));
  });
  // The dot rounds off the head, where the alpha drops from 1 to 0. The rim lies between radius 38
  // and 49, so its middle is at 43.5, which is y 6.5 at the top, and half its width is 5.5.
  Painter(128, 128)
      .Fill(disc.Rim(11), tail)
      .Fill(Circle({50, 6.5f}, 5.5f), kWhite)
      .Save("UI/Spinner");
  // The shadow sits 3 units low and goes first, under the cap. The inner face runs from dark to
  // light, the reverse of the cap, and so looks hollowed.
  Painter(96, 96)
      .Fill(Circle({50, 53}, 39), Shade(0.5f), 7)
      .Fill(Circle(kMiddle, 38), Downwards(12, kWhite, 88, Grey(0.8f)))
      .Fill(Circle(kMiddle, 27), Downwards(20, Grey(0.84f), 80, Grey(0.97f)))
      .Save("UI/Knob");
});

const Recipe kThumbControls("UI/ThumbControls", [] {
  const Figure disc = Circle(kMiddle, 49);
  Painter(256, 256)
      .Fill(disc, kNight.WithAlpha(0.46f))
      .Fill(disc.Grown(-1).Rim(2.2f), Downwards(0, Grey(1, 0.8f), 100, Grey(1, 0.4f)))
      .Save("UI/HudButton");
  // One chevron is drawn at the top, and quarter turns about the middle give the other three.
  Painter(384, 384)
      .Fill(disc, kNight.WithAlpha(0.3f))
      .Fill(disc.Rim(1.2f), Grey(1, 0.5f))
      .Fill(Polyline({{45, 14}, {50, 9}, {55, 14}}, 1.8f).Around(4, kMiddle), Grey(1, 0.7f))
      .Save("UI/StickBase");
  Painter(192, 192)
      .Fill(Circle({50, 52}, 42), Shade(0.35f), 6)
      .Fill(Circle(kMiddle, 43), Downwards(8, Grey(0.96f, 0.85f), 92, Grey(0.68f, 0.85f)))
      .Fill(Circle(kMiddle, 31), Downwards(18, Grey(0.62f, 0.7f), 82, Grey(0.92f, 0.7f)))
      .Save("UI/StickKnob");
});

/// White, with the alpha that a function of the offset from the middle (-1 to 1) gives.
void Veil(const std::string& path, int side, const std::function<float(Vec2)>& alpha) {
  Image(side, side, [&](Vec2 uv) { return Grey(1.0f, alpha(uv * 2.0f - 1.0f)); }).Save(path);
}

const Recipe kVeils("UI/Veils", [] {
  // The ramp runs backwards, from 1 in the middle to 0 at distance 1, so the corners, at 1.41, are
  // clear. The power thins the outer part: 0.5 becomes 0.35.
  Veil("UI/Glow", 128, [](Vec2 p) { return std::pow(Ramp(1.0f, 0.0f, Length(p)), 1.5f); });
  Veil("UI/Vignette", 256, [](Vec2 p) { return Ramp(0.5f, 1.45f, Length(p)); });
  Veil("UI/FadeUp", 128, [](Vec2 p) { return Ramp(-1.0f, 1.0f, p.y); });
  Veil("UI/FadeRight", 128, [](Vec2 p) { return Ramp(1.0f, -1.0f, p.x); });
  // The sine makes 14 rays. The factor must be a whole number, or the pattern would break where
  // atan2 jumps from pi to -pi.
  Veil("UI/Rays", 512, [](Vec2 p) {
    return Ramp(-0.25f, 0.45f, std::sin(std::atan2(p.y, p.x) * 14.0f)) *
           Ramp(1.0f, 0.1f, Length(p));
  });
  Image(400, 140, [](Vec2 uv) {
    // Works in pixels, so the stripes slant at 45 degrees and repeat after 56 pixels along x. The
    // limit near 0.25 makes half of that, 28 pixels, solid.
    const float across = std::abs(Fraction((uv.x * 400.0f + uv.y * 140.0f) / 56.0f) - 0.5f);
    return Grey(1.0f, Ramp(0.265f, 0.235f, across) * Ramp(0.0f, 1.0f, uv.x));
  }).Save("UI/Stripes");
});

const Recipe kBlood("UI/Blood", [] {
  Image(768, 432, [](Vec2 uv) {
    const Vec2 p = uv * 2.0f - 1.0f;
    // Noise is sampled in 16 by 9 units, which makes a unit 48 pixels both ways and keeps the
    // blots from being stretched.
    const Vec2 square = uv * Vec2{16.0f, 9.0f};
    // A distance with squarish contours: 1 at the middle of an edge and about 1.26 in a corner,
    // where a circular one would give 1.41.
    const float out =
        std::pow(std::pow(std::abs(p.x), 3.0f) + std::pow(std::abs(p.y), 3.0f), 0.333f);
    const float ragged = out + 0.13f * Fractal(square * 0.7f, 4, 3);
    // The noise has to beat a bar that rises towards the middle: 0 where ragged is 1.08, but about
    // 1 where it is 0.6. Drops therefore thin out away from the border.
    const float drops = Ramp(0.0f, 0.06f, Fractal(square * 2.6f, 2, 8) - 2.1f * (1.08f - ragged));
    // The larger of the two is taken, not the sum, so a drop on the soaked border doesn't add to
    // it and alpha stays within 0.92.
    const float alpha = std::max(Ramp(0.6f, 1.2f, ragged) * 0.92f, drops * 0.72f);
    return Lerp(Color::Hex(0xB5120E), Color::Hex(0x4A0303), Ramp(0.8f, 1.3f, ragged))
        .WithAlpha(alpha);
  }).Save("UI/Blood");
});

}  // namespace
}  // namespace bake::paint

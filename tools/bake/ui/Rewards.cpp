// What the player earns: stars, cash and medals.
#include "bake/ui/Palette.h"

namespace bake::paint {
namespace {

/// Lit on one side of each point, as if cut from metal.
void FacetedStar(Painter& painter, Vec2 center, float radius) {
  // The ratio of 0.48 has to agree with the stars that kStars draws as outlines: 45 * 0.48 = 21.6.
  const Figure star = Star(center, 5, radius, radius * 0.48f);
  // The points of the star are 72 degrees apart, so a wedge of 36 degrees covers half of one, and
  // five turns of it darken the same side of them all.
  painter.Fill(star, Downwards(center.y - radius, kGoldLight, center.y + radius, kGold))
      .Fill(star & Wedge(center, 0, 36).Around(5, center), kGoldDark.WithAlpha(0.5f));
}

const Recipe kStars("UI/Stars", [] {
  // The middle is 4 units low because a star reaches less far down than up: its top is at y 9 and
  // its lower points are near y 90.
  constexpr Vec2 kCenter{50, 54};
  const Figure star = Star(kCenter, 5, 45, 21.6f);
  Painter gold(256, 256);
  // The dark outline goes first, since the star then covers everything but its outer 3.4 units.
  gold.Fill(star.Grown(3.4f), Color::Hex(0x6E3C04));
  FacetedStar(gold, kCenter, 45);
  gold.Save("UI/Star");
  Painter(256, 256)
      .Fill(star.Grown(3), Color::Hex(0x566879))
      .Fill(star, Downwards(10, kNight, 90, Color::Hex(0x1F2933)))
      .Save("UI/StarEmpty");

  // Three in a row, for a card's stars that fill from the left.
  Painter row(768, 256, 300.0f);
  // 768 pixels for 300 units is the same 2.56 pixels to the unit as in the single star, so both
  // come out at one scale.
  Painter emptyRow(768, 256, 300.0f);
  for (int i = 0; i < 3; ++i) {
    // The centres are at x 50, 150 and 250. The points reach at most 45 from them, so a cut at a
    // third of the width falls between two stars.
    const Vec2 center = kCenter + Vec2{100.0f * i, 0.0f};
    const Figure placed = Star(center, 5, 45, 21.6f);
    row.Fill(placed.Grown(3.4f), Color::Hex(0x6E3C04));
    FacetedStar(row, center, 45);
    emptyRow.Fill(placed.Grown(3), Color::Hex(0x566879))
        .Fill(placed, Downwards(10, kNight, 90, Color::Hex(0x1F2933)));
  }
  row.Save("UI/StarRow");
  emptyRow.Save("UI/StarRowEmpty");
});

void Banknote(Painter& painter, Vec2 offset, float turn, float light) {
  // The note is laid out flat in the square of 100 units, then turned, then moved. In this order
  // the offset follows the axes of the picture, not those of the tilted note.
  const auto placed = [&](const Figure& figure) {
    return figure.Turned(turn, kMiddle).Moved(offset);
  };
  const Color dark = Color::Hex(0x2C6B2F).Scaled(light);
  const Figure note = Rectangle({9, 28}, {91, 72}, 3);
  const Figure print =
      note.Grown(-4.5f).Rim(2) | Circle(kMiddle, 14) | Circle({24, 50}, 3.6f).Mirrored(50);
  painter.Fill(placed(note.Grown(2)), Color::Hex(0x143418))
      .Fill(placed(note), Downwards(25, Color::Hex(0xA6E27A).Scaled(light), 80,
                                    Color::Hex(0x5FB044).Scaled(light)))
      .Fill(placed(print), dark)
      .Fill(placed(Star(kMiddle, 5, 10, 4.4f)), Color::Hex(0xD9F5B8).Scaled(light));
}

const Recipe kCash("UI/Cash", [] {
  Painter painter(256, 256);
  // Painted from back to front: later notes lie higher, are turned further and are brighter, and
  // cover those before them.
  Banknote(painter, {0, 12}, -4, 0.62f);
  Banknote(painter, {0, 3}, -10, 0.8f);
  Banknote(painter, {0, -7}, -16, 1.0f);
  painter.Save("UI/Cash");
});

const Recipe kMedal("UI/Medal", [] {
  constexpr Vec2 kCenter{50, 64};
  const Figure ribbon = Polygon({{17, 3}, {41, 3}, {62, 40}, {40, 44}});
  // The line runs past both ends of the ribbon and is cut to it, so the stripe ends flush with the
  // slanted edges.
  const Figure stripe = ribbon & Polyline({{26, -2}, {52, 44}}, 6);
  Painter painter(256, 256);
  // Mirrored keeps the figure and adds its reflection, so both tails are first painted dark, then
  // the left one again in bright colours, which puts it in front. The discs follow and hide where
  // the tails cross.
  painter.Fill(ribbon.Mirrored(50), Color::Hex(0x9E2A22))
      .Fill(stripe.Mirrored(50), Color::Hex(0xC9C2B4))
      .Fill(ribbon, Color::Hex(0xDB4236))
      .Fill(stripe, Color::Hex(0xF7F1E4))
      .Fill(Circle(kCenter, 34.5f), Color::Hex(0x6E3C04))
      .Fill(Circle(kCenter, 32.5f), Downwards(32, kGoldLight, 96, kGoldDark))
      .Fill(Circle(kCenter, 26), Downwards(38, Color::Hex(0x8F4F06), 90, kGoldDark));
  FacetedStar(painter, kCenter, 23);
  painter.Save("UI/Medal");
});

}  // namespace
}  // namespace bake::paint

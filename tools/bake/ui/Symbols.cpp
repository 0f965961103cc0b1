// White symbols: the HUD's controls and markers.
#include "bake/ui/Palette.h"

namespace bake::paint {
namespace {

// The upper tick is drawn once and turned into four. It runs from y 5 to 30 and so crosses the
// ring, whose top is at y 14.
Figure Sights() {
  return Circle(kMiddle, 36).Rim(6.5f) | Circle(kMiddle, 5) |
         Polyline({{50, 5}, {50, 30}}, 6.5f).Around(4, kMiddle);
}

Figure Reload() {
  // Angles are in degrees from the top. The arc goes on to 62, a little past the 60 by which the
  // arrowhead is turned, so the two overlap without a gap.
  const Figure arc = Circle(kMiddle, 44).Rim(7.5f) & Wedge(kMiddle, -60, 62);
  const Figure head = Polygon({{47, -1}, {65, 10}, {47, 21}}).Turned(60, kMiddle);
  // Half a turn gives the second arrow. The cartridges join after that, so they are mirrored to x
  // 41 and 59 but not turned upside down.
  return (arc | head).Around(2, kMiddle) | Cartridge({41, 74}, 50).Grown(0.6f).Mirrored(50);
}

Figure Jumper() {
  // Built from a disc and thick strokes: the torso at 15, both arms as one stroke of 8 through the
  // shoulders, a stroke of 10 for each leg, and a thin line of ground under them.
  return Circle({60, 14}, 9.5f) | Polyline({{54, 32}, {46, 53}}, 15) |
         Polyline({{20, 40}, {34, 27}, {54, 29}, {68, 41}, {84, 31}}, 8) |
         Polyline({{48, 55}, {69, 60}, {61, 80}}, 10) |
         Polyline({{44, 55}, {36, 73}, {16, 77}}, 10) | Polyline({{26, 94}, {74, 94}}, 5);
}

Figure Grenade() {
  // The grooves run beyond the body on both sides so that they cut right through it. The curved
  // pair is mirrored about 47, the middle of a body that spans x 21 to 73.
  const Figure grooves = Polyline({{10, 53}, {90, 53}}, 3.2f) |
                         Polyline({{10, 73}, {90, 73}}, 3.2f) |
                         Polyline(Curve({42, 28}, {30, 62}, {42, 98}), 3.2f).Mirrored(47);
  // Grooves are taken out before the lever, neck and ring are joined on, which keeps those parts
  // whole.
  const Figure body = Rectangle({21, 31}, {73, 96}, 26) - grooves;
  const Figure lever = Polyline({{44, 12}, {62, 12}, {76, 30}, {83, 52}, {82, 70}}, 6.5f);
  return body | lever | Rectangle({37, 9}, {57, 28}, 2) | Circle({25, 19}, 12).Rim(4);
}

Figure Knife() {
  // Drawn upright from y -10 to 106, which is too long for the square. The turn of 45 degrees at
  // the end lays it along the diagonal, about 141 units, where it fits.
  const Figure blade =
      Polygon({{42, 60}, {42, 20}, {45, 8}, {44, -10}, {53, 0}, {59, 13}, {60, 26}, {60, 60}}) -
      Polyline({{48, 25}, {48, 53}}, 2.6f);
  const Figure grooves = Polyline({{40, 80}, {62, 80}}, 2) | Polyline({{40, 89}, {62, 89}}, 2);
  const Figure grip = Rectangle({43, 70}, {58, 106}, 5) - grooves;
  return (blade | grip | Rectangle({34, 62}, {67, 68}, 3)).Turned(45, kMiddle);
}

Figure Shield() {
  const Figure shield = Polygon({{50, 7},
                                 {68, 15},
                                 {85, 17},
                                 {85, 50},
                                 {80, 66},
                                 {68, 82},
                                 {50, 94},
                                 {32, 82},
                                 {20, 66},
                                 {15, 50},
                                 {15, 17},
                                 {32, 15}})
                            .Grown(2);
  // The rim takes the outer 7 units and the inner plate starts 12 in, so a clear band of 5 parts
  // them. The chevron is cut from the plate alone.
  return shield.Rim(7) | (shield.Grown(-12) - Polyline({{20, 66}, {50, 44}, {80, 66}}, 6));
}

Figure Goggles() {
  // The left half is drawn and then mirrored, with the lens going from x 26 to 74. The bridge
  // pieces are centred on 50 and need no reflection.
  const Figure lens = Circle({26, 60}, 23).Rim(6.5f) | Circle({26, 60}, 11.5f);
  const Figure strap = Polyline(Curve({14, 33}, {22, 17}, {48, 17}), 6);
  return (lens | strap).Mirrored(50) | Rectangle({42, 12}, {58, 40}, 3) |
         Rectangle({45, 50}, {55, 60});
}

Figure Swap() {
  // Shaft and head overlap by 4 units so that no seam shows. Half a turn puts the second arrow at
  // y 69, pointing the other way.
  const Figure arrow = Polyline({{16, 31}, {70, 31}}, 10) | Polygon({{66, 12}, {93, 31}, {66, 50}});
  return arrow.Around(2, kMiddle);
}

Figure Padlock() {
  const Figure keyhole = Circle({50, 62}, 7.5f) | Polyline({{50, 64}, {50, 78}}, 6.5f);
  // The shackle is a rounded ring with everything below y 46 removed. The body starts at y 42, so
  // the legs reach 4 units into it and join it.
  return (Rectangle({17, 42}, {83, 94}, 8) - keyhole) |
         (Rectangle({27, 6}, {73, 70}, 23).Rim(10) - Rectangle({0, 46}, {100, 100}));
}

Figure Skull() {
  // The slits between the teeth go down to y 99, past the jaw's end at 94, and so stay open at the
  // bottom.
  const Figure holes =
      (Circle({34, 48}, 10.5f) | Polyline({{43, 82}, {43, 99}}, 3.5f)).Mirrored(50) |
      Polygon({{50, 58}, {56, 70}, {44, 70}});
  return (Rectangle({12, 6}, {88, 76}, 33) | Rectangle({29, 60}, {71, 94}, 7)) - holes;
}

/// With a dark edge, so that it reads on sky and on snow.
void SaveSymbol(const std::string& name, const Figure& figure, int side = 160) {
  // The shade is filled first, slightly larger and softened, and the white covers its middle. The
  // name may hold a folder: "Hud/Aim" is saved as "UI/Hud/Aim".
  Painter(side, side)
      .Fill(figure.Grown(0.6f), Shade(0.4f), 1.6f)
      .Fill(figure, kWhite)
      .Save("UI/" + name);
}

const Recipe kHud("UI/Hud", [] {
  // Both parts are turned by the same angle about the same point, which keeps the two speed
  // strokes parallel to the cartridge.
  SaveSymbol("Hud/Fire",
             Cartridge({50, 104}, 110).Grown(0.5f).Turned(45, kMiddle) |
                 (Polyline({{26, 58}, {26, 86}}, 4).Mirrored(50)).Turned(45, kMiddle),
             256);
  SaveSymbol("Hud/Aim", Sights());
  SaveSymbol("Hud/Reload", Reload());
  SaveSymbol("Hud/Jump", Jumper());
  SaveSymbol("Hud/Grenade", Grenade());
  SaveSymbol("Hud/Knife", Knife(), 256);
  SaveSymbol("Hud/Armor", Shield());
  SaveSymbol("Hud/Goggles", Goggles());
  // The mirrored pair stands at x 24 and 76, with the third between them at 50.
  SaveSymbol("Hud/Bullet", Cartridge({24, 94}, 88).Mirrored(50) | Cartridge({50, 94}, 88));
  SaveSymbol("Hud/Switch", Swap());
  SaveSymbol("Hud/Health", Rectangle({36, 10}, {64, 90}, 4).Around(4, kMiddle));
});

const Recipe kMarks("UI/Marks", [] {
  SaveSymbol("Lock", Padlock());
  SaveSymbol("Skull", Skull());
  SaveSymbol("Arrow", Polygon({{50, 8}, {86, 88}, {50, 68}, {14, 88}}).Grown(2));
  // The hole is cut after disc and triangle are joined. The triangle begins at y 54, inside the
  // disc, so the outline has no gap.
  SaveSymbol("Marker", (Circle({50, 37}, 31) | Polygon({{24, 54}, {76, 54}, {50, 95}})) -
                           Circle({50, 37}, 13));
  // The bars stop at y 32, 18 units from the middle, which leaves the space around the dot clear.
  SaveSymbol("Crosshair",
             Rectangle({47.4f, 6}, {52.6f, 32}).Around(4, kMiddle) | Circle(kMiddle, 3.4f), 128);
  // The tick starts above the square, at 54 units from the middle. It is turned to a diagonal
  // before it is repeated, and there the corner is about 70 away, so nothing is lost.
  SaveSymbol(
      "HitMarker",
      Polygon({{47, -4}, {53, -4}, {51, 28}, {49, 28}}).Turned(45, kMiddle).Around(4, kMiddle),
      128);

  // Taking away a larger circle centred 8 units lower leaves a crescent, 4 units thick at the top
  // (y 6 to 10) and thinner to the sides. The small triangle adds a tip there.
  const Figure band =
      (Circle(kMiddle, 44) - Circle({50, 58}, 48)) | Polygon({{50, 1}, {55, 7.5f}, {45, 7.5f}});
  // Solid up to 9 units from the middle and gone at 22, well before the crescent's own ends, about
  // 40 units out.
  const Ink tapering([](Vec2 p) { return Grey(1.0f, Ramp(22.0f, 9.0f, std::abs(p.x - 50.0f))); });
  Painter(512, 512).Fill(band, tapering).Save("UI/DirectionArc");
});

}  // namespace
}  // namespace bake::paint

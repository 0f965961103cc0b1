/*
 * Describes wall, roof, cloth and metal surfaces as functions from a point to a colour and a
 * height, and saves a picture of each. The functions keep no state: Embossed calls them per pixel
 * and derives the light from the heights, so their colours hold just the shade that the slopes
 * cannot give. kSurfaces pairs the functions with names and makes a recipe for each pair. The
 * chain link differs: it needs real transparency, so it is written directly, without Embossed.
 */
#include "bake/textures/Painting.h"

namespace bake {
namespace {

constexpr Color kRustColor = Color::Hex(0x8A4E2C);
constexpr Color kMoss = Color::Hex(0x66793A);

/// Dark runs down a wall, from 0 to 1.
float Streaks(Vec2 uv) { return Ramp(0.1f, 0.9f, TileNoise(uv, 22, 2, 3, 31)); }

// `board`, from 0 to 1, shifts the sampling point and the brightness, so neighbouring boards show
// different grain. The fibres run along x; a caller that wants another direction turns uv first,
// as Crate does.
Relief Wood(Vec2 uv, float board, Color color) {
  const Vec2 own = uv + Vec2(board * 0.7f, board * 0.37f);
  const float fibre = TileNoise(own + Vec2(0.0f, TileNoise(own, 4, 6) * 0.008f), 3, 70, 3);
  const float worn = Ramp(-0.2f, 0.8f, TileNoise(own, 2, 8, 3, 4));
  const Color weathered = Lerp(color, Color::Hex(0x9A9080), worn * 0.55f);
  return {weathered.Scaled(0.86f + 0.26f * board + 0.12f * fibre), fibre * 0.3f};
}

Relief Planks(Vec2 uv) {
  const Brick board = Courses(uv, 1, 10, 0.3f);
  const Relief wood = Wood(uv, board.id, Color::Hex(0xA47E52));
  const float gap = Ramp(0.07f, 0.02f, board.edge);
  // Folding both axes about the middle lets one test place four nails, at 0.02 and 0.98 of the
  // length and 0.28 and 0.72 of the height. The factor 10 turns lengths into board heights, as a
  // board is ten times as long as it is high, and keeps the nails round.
  const Vec2 toNail{(0.48f - std::abs(board.inside.x - 0.5f)) * 10.0f,
                    std::abs(board.inside.y - 0.5f) - 0.22f};
  const float nail = Ramp(0.06f, 0.03f, Length(toNail));
  return {wood.color.Scaled(1.0f - 0.6f * std::max(gap, nail)), wood.height - gap * 1.5f};
}

Relief Crate(Vec2 uv) {
  constexpr Color kPine = Color::Hex(0xC49A5E);
  // Distance to the nearer edge on each axis, which folds the four corners into one; the nail test
  // below thus marks all four.
  const Vec2 margin = glm::min(uv, 1.0f - uv);
  const float frame = std::min(margin.x, margin.y) - 0.13f;
  const float brace = std::abs(uv.x + uv.y - 1.0f) - 0.085f;
  // The returns stack the parts: the frame at height 3 covers the brace at 2, which covers the
  // boards at 0. Embossed lights the steps between them.
  if (frame < 0.0f) {
    // The upright pieces swap the axes so that the grain follows them; the corners belong to the
    // top and bottom pieces.
    const Relief wood = Wood(margin.y < 0.13f ? uv : Vec2(uv.y, uv.x), 0.8f, kPine);
    return {wood.color.Scaled(Distance(margin, Vec2(0.065f)) < 0.014f ? 0.4f : 1.0f), 3.0f};
  }
  if (brace < 0.0f) return {Wood({uv.x - uv.y, (uv.x + uv.y) * 0.7f}, 0.6f, kPine).color, 2.0f};
  const Brick board = Courses(uv, 1, 6, 0.0f);
  // Past both returns `frame` and `brace` are positive, so the smaller is the distance to the
  // nearest batten, and the boards darken close to it.
  const float shade = Lerp(0.55f, 0.88f, Ramp(0.0f, 0.04f, std::min(frame, brace))) *
                      Lerp(0.5f, 1.0f, Ramp(0.01f, 0.05f, board.edge));
  return {Wood(uv, board.id, kPine).color.Scaled(shade)};
}

Relief Bark(Vec2 uv) {
  const float rough = TileNoise(uv, 16, 6, 4);
  const float ridge = Ramp(0.0f, 0.35f, TileCells(uv + rough * 0.012f, 16, 3).edge);
  const Color color = Lerp(Color::Hex(0x5C4836), Color::Hex(0x927A5C), ridge * 0.8f + rough * 0.3f);
  return {Lerp(color, kMoss, Ramp(0.1f, 0.8f, TileNoise(uv, 3, 2, 4, 6)) * 0.5f), ridge * 2.0f};
}

Relief Bamboo(Vec2 uv) {
  // Swapped axes stand the courses upright: 20 canes side by side, each cut into 4 lengths.
  // inside.y therefore runs across a cane and inside.x along it.
  const Brick cane = Courses({uv.y, uv.x}, 4, 20, 0.35f);
  // The added 0.01 keeps the root's argument positive if the sine rounds to just below zero at the
  // rim.
  const float round = std::sqrt(Sin(cane.inside.y * 180.0f) + 0.01f);
  const float knot = Ramp(0.03f, 0.0f, std::min(cane.inside.x, 1.0f - cane.inside.x));
  // The 20 in the hash must match the number of canes above, so that a cane keeps one tint over
  // its full width.
  const Color color = Lerp(Color::Hex(0xCDB070), Color::Hex(0x968650),
                           Hash(static_cast<int>(uv.x * 20.0f)) * 0.8f + Streaks(uv) * 0.4f);
  return {color.Scaled((0.35f + 0.65f * round) * (1.0f - 0.3f * knot)), round * 3.0f + knot};
}

Relief Thatch(Vec2 uv) {
  const float straw = TileNoise(uv, 110, 5, 2);
  const float layer = Fraction(uv.y * 5.0f + TileNoise(uv, 64, 5, 2, 3) * 0.2f);
  const Color color =
      Lerp(Color::Hex(0xD2B068), Color::Hex(0x948058), TileNoise(uv, 5, 3, 3) + 0.4f);
  // No height is given, so Embossed leaves the colour as it is; the shadow at the top of each
  // layer is painted in here.
  return {color.Scaled((0.6f + 0.42f * Ramp(0.0f, 0.6f, layer)) * (1.0f + 0.22f * straw))};
}

Relief MudBrick(Vec2 uv) {
  const float rough = TileNoise(uv, 16, 16, 4);
  const Brick brick = Courses(uv + rough * 0.002f, 13, 32);
  const float face = Ramp(0.04f, 0.18f, brick.edge);
  const float plaster = Ramp(-0.38f, -0.28f, TileNoise(uv, 2, 3, 5, 11));
  const Color bricks =
      Color::Hex(0xCAA578).Scaled((0.88f + 0.2f * brick.id) * (0.75f + 0.25f * face));
  const Color coat =
      Color::Hex(0xD8B98A).Scaled(0.97f + 0.03f * face + 0.03f * rough - 0.09f * Streaks(uv));
  // Plaster sits at 3, above brick faces at 1.2 at most, so the broken edge of the coat catches
  // the light.
  return {Lerp(bricks, coat, plaster).Scaled(1.0f + 0.025f * Grit(uv)),
          Lerp(face * 1.2f, 3.0f, plaster) + rough * 0.8f};
}

Relief Masonry(Vec2 uv) {
  const float rough = TileNoise(uv, 12, 12, 5);
  const Brick block = Courses(uv + rough * 0.005f, 4, 8);
  const float face = Ramp(0.01f, 0.11f, block.edge);
  const Color stone = Color::Hex(0xAAA490).Scaled(0.82f + 0.25f * block.id + 0.07f * rough);
  // The term in (1 - face) raises the noise near joints, so moss gathers there first.
  const float moss = Ramp(0.1f, 0.6f, TileNoise(uv, 4, 4, 5, 2) + (1.0f - face) * 0.3f);
  return {Lerp(stone, kMoss, moss * 0.75f).Scaled(0.55f + 0.45f * face),
          face * 3.0f + rough * 1.8f};
}

Relief Sandbags(Vec2 uv) {
  const float sag = TileNoise(uv, 8, 8, 2);
  const Brick bag = Courses(uv + sag * 0.006f, 4, 10);
  const Vec2 p = glm::abs(bag.inside * 2.0f - 1.0f);
  // The high power keeps a bag flat along most of its length, while the lower one rounds it from
  // top to bottom. In the corners the sum drops to -1, and the clamp keeps that from the root.
  const float plump = std::sqrt(Clamp01(1.0f - std::pow(p.x, 7.0f) - std::pow(p.y, 3.0f)));
  const Color cloth = Lerp(Color::Hex(0xCDB888), Color::Hex(0xA39468), bag.id);
  return {cloth.Scaled((0.36f + 0.64f * plump) * (1.0f + 0.05f * Grit(uv))),
          plump * 7.0f + TileNoise(uv, 12, 40, 2) * 0.7f};
}

Relief Canvas(Vec2 uv) {
  const float seam = Ramp(0.012f, 0.004f, std::abs(Fraction(uv.x * 2.0f) - 0.5f));
  return {Grey(0.86f + 0.05f * TileNoise(uv, 4, 4, 4) + 0.035f * Grit(uv) - 0.14f * seam),
          TileNoise(uv, 9, 2, 3, 5) * 5.0f + seam};
}

Relief Camouflage(Vec2 uv) {
  Color color = Color::Hex(0x7C8452);
  int seed = 0;
  for (const std::uint32_t patch : {0xA89A68u, 0x56633Cu, 0x4C4434u}) {
    // Each patch lies over the ones before, with its own seed (9, 18, 27) so that the shapes
    // differ. The narrow ramp keeps their edges crisp.
    color = Lerp(color, Color::Hex(patch), Ramp(0.22f, 0.25f, TileNoise(uv, 5, 7, 3, seed += 9)));
  }
  const Relief cloth = Canvas(uv);
  // 1.15 makes up for the grey of the canvas: 0.86 * 1.15 is about 0.99, so the pattern keeps its
  // brightness.
  return {color * cloth.color.Scaled(1.15f), cloth.height};
}

Relief Rock(Vec2 uv) {
  const float rough = TileNoise(uv, 6, 10, 6);
  const Cell plate = TileCells(uv + rough * 0.02f, 3, 7);
  const float joint = Ramp(0.04f, 0.0f, plate.edge) * Ramp(-0.4f, 0.3f, TileNoise(uv, 5, 5, 1, 8));
  const float lichen = Ramp(0.42f, 0.5f, TileNoise(uv, 14, 14, 4, 3));
  return {Grey(0.72f + 0.1f * plate.id + 0.06f * rough - 0.2f * joint + 0.07f * lichen),
          rough * 3.0f + plate.offset.y * (plate.id - 0.5f) * 26.0f};
}

Relief Concrete(Vec2 uv) {
  const Brick panel = Courses(uv, 2, 3, 0.0f);
  const float seam = Ramp(0.014f, 0.004f, panel.edge);
  // Four holes to a panel, at 0.18 and 0.82 on both axes. A panel is 1/2 wide and 1/3 high, hence
  // the 1.5 that keeps them round.
  const float tie =
      Ramp(0.025f, 0.015f, Length((glm::abs(panel.inside - 0.5f) - 0.32f) * Vec2(1.5f, 1.0f)));
  return {Grey(0.8f + 0.04f * panel.id + 0.05f * TileNoise(uv, 6, 6, 5) + 0.03f * Grit(uv) -
               0.12f * Streaks(uv) - 0.16f * (seam + tie)),
          TileNoise(uv, 50, 50, 2) * 0.25f - seam - tie};
}

Relief Steel(Vec2 uv) {
  const float wear = TileNoise(uv, 7, 7, 5, 2);
  const float chip = Ramp(0.56f, 0.6f, wear);
  // Adding y to x slants the scratches; a whole multiple keeps the tile's edges matching.
  const float scratch = Ramp(0.72f, 0.85f, TileNoise({uv.x + uv.y, uv.y}, 90, 7, 1, 5));
  const Color coat = Grey(0.88f - 0.06f * wear - 0.08f * Streaks(uv) + 0.09f * scratch);
  return {Lerp(coat, Color::Hex(0x8C705C), chip * 0.8f), -chip * 0.5f};
}

Relief Corrugated(Vec2 uv) {
  // Twelve whole waves fit the tile. Overdriving the sine by 1.6 and clamping it flattens the
  // crests and furrows.
  const float rib = Clamp(Sin(uv.x * 360.0f * 12.0f) * 1.6f, -1.0f, 1.0f);
  const float rust =
      Ramp(0.25f, 0.9f, TileNoise(uv, 6, 2, 5, 4) - rib * 0.06f + Streaks(uv) * 0.25f);
  return {Lerp(Grey(0.82f + 0.06f * rib), kRustColor, rust * 0.65f), rib * 3.0f};
}

Relief Rust(Vec2 uv) {
  const float scale = TileNoise(uv, 10, 10, 5);
  const float burnt = Ramp(-0.3f, 0.4f, TileNoise(uv, 3, 3, 5, 6));
  return {Lerp(kRustColor, Color::Hex(0x3A3431), burnt).Scaled(1.0f + 0.2f * scale), scale};
}

Relief Water(Vec2 uv) {
  const float swell = TileNoise(uv, 5, 9, 4);
  const float glint = Ramp(0.16f, 0.0f, TileCells(uv + swell * 0.03f, 7, 12).edge);
  return {Grey(0.76f + 0.08f * swell + 0.08f * glint), swell * 4.0f};
}

// The bool exists so that its initialiser runs the loop. A new surface needs just an entry in the
// table.
const bool kSurfaces = [] {
  const std::pair<std::string, Relief (*)(Vec2)> surfaces[] = {
      {"Planks", Planks}, {"Crate", Crate},           {"Bark", Bark},       {"Bamboo", Bamboo},
      {"Thatch", Thatch}, {"MudBrick", MudBrick},     {"Masonry", Masonry}, {"Sandbags", Sandbags},
      {"Canvas", Canvas}, {"Camouflage", Camouflage}, {"Rock", Rock},       {"Concrete", Concrete},
      {"Steel", Steel},   {"Corrugated", Corrugated}, {"Rust", Rust},       {"Water", Water}};
  for (const auto& [name, surface] : surfaces) {
    const std::string path = "Textures/" + name;
    // The path and the function pointer are captured by value, so the function does not depend on
    // these loop variables once the loop has moved on.
    Recipe(path, [path, shade = surface] { Embossed(shade).Save(path); });
  }
  return true;
}();

const Recipe kChainLink("Textures/ChainLink", [] {
  Image(128, 128, [](Vec2 uv) {
    // Zero on a wire's centre line and 0.5 midway between two wires. Six wires to the tile, a
    // whole number, let both diagonals repeat.
    const auto wire = [](float along) { return std::abs(Fraction(along * 6.0f) - 0.5f); };
    const float nearest = std::min(wire(uv.x + uv.y), wire(uv.x - uv.y));
    return Grey(0.62f - nearest).WithAlpha(Ramp(0.13f, 0.06f, nearest));
  }).Save("Textures/ChainLink");
});

}  // namespace
}  // namespace bake

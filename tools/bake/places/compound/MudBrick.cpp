/*
 * Makes the mud-brick walls, houses, gates and towers of the town, along with its stalls and jars.
 * A house is a solid block with a parapet, onto which the same facade routine is put four times,
 * turned to each side. Shapes that stand on the ground reach below it, while heights are measured
 * from ground level.
 */
#include "bake/places/compound/MudBrick.h"

#include "bake/places/scenery/Camp.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kDoorColors[] = {Color::Hex(0x4C9C9C), Color::Hex(0xB85C3C), Color::Hex(0x5C7CB0)};
constexpr Color kCoping{1.0f, 0.96f, 0.9f};
constexpr float kParapet = 0.7f;

// Sinks the foot half a metre and keeps the top at `size.y`.
Mesh Footed(Vec3 size) { return Bottomless(Slab(size + kUp * 0.5f)).Move(kDown * 0.5f); }

/// A recess with a lintel, on a wall that faces +z.
Piece Opening(Vec2 size, const Finish& finish, Color color) {
  Piece opening;
  opening.Add(Panel(size, {0, size.y * 0.5f, 0.04f}).Tint(color), finish);
  opening.Near(
      Box({size.x + 0.5f, 0.16f, 0.24f}).Move(kUp * (size.y + 0.08f)).Tint(paint::kDarkWood),
      kPlanks);
  return opening.Near(
      Bottomless(Slab({0.12f, size.y, 0.18f})).Move(kRight * (size.x * 0.5f + 0.05f)).MirrorX(),
      kPlanks);
}

/// Windows on every storey, and the ends of the roof beams.
Piece Facade(float width, float height, int seed, bool withDoor) {
  Piece face;
  const int bays = std::max(1, static_cast<int>(width / 2.8f));
  // A storey takes 3 m but needs only 2.8 to be drawn: a height of 3.2 gives one row and 6.0 gives
  // two, since 3 + 2.8 fits. Below 2.8 there are no openings, not even the door.
  for (int storey = 0; storey * 3.0f + 2.8f <= height; ++storey) {
    for (int bay = 0; bay < bays; ++bay) {
      const float x = width * ((bay + 0.5f) / bays - 0.5f);
      const float pick = Hash(bay, storey, seed);
      const Vec3 sill{x, storey * 3.0f + 1.4f, 0.0f};
      // The door takes bay `bays / 2`. A width of 9 has three bays and a door at x = 0; a width of
      // 8 has two, which puts it at x = 2.
      if (withDoor && storey == 0 && bay == bays / 2) {
        face.Put(Opening({1.15f, 2.1f}, kCorrugated, kDoorColors[seed % 3]), {x, 0, 0});
        face.Put(HangingLamp(), {x + 1.0f, 2.6f, 0.35f});
      } else if (pick < 0.45f) {
        face.Put(Opening({0.7f, 0.85f}, kGlow, Color::Hex(0xFFB858)), sill);
      } else if (pick < 0.8f) {
        face.Put(Opening({0.7f, 0.85f}, kCorrugated, kDoorColors[seed % 3]), sill);
      }
    }
  }
  // Beams sit 1 m apart from 0.6 inside the left end, one for each whole metre of width, and only
  // on the side with the door.
  const Mesh beam = Rod({0.6f - width * 0.5f, height - 0.25f, 0},
                        {0.6f - width * 0.5f, height - 0.25f, 0.45f}, 0.09f, 4);
  return withDoor ? face.Near(Mesh(beam).Repeat(static_cast<int>(width), kRight), kPlanks) : face;
}

}  // namespace

Piece MudWall(float length, float height) {
  Piece wall;
  wall.Solid(Footed({length, height, 0.55f}), kMudBrick);
  wall.Near(ExtrudeSide({{-0.36f, height - 0.04f},
                         {0.36f, height - 0.04f},
                         {0.14f, height + 0.2f},
                         {-0.14f, height + 0.2f}},
                        length)
                .Tint(kCoping),
            kMudBrick);
  // Only the +x end gets a pillar, so walls set end to end have one at each joint, not two.
  return wall.Solid(Footed({0.7f, height + 0.4f, 0.85f}).Move(kRight * length * 0.5f), kMudBrick);
}

Piece MudHouse(Vec3 size, int seed) {
  constexpr float kStairGap = 1.8f;
  const Vec3 half = size * 0.5f;
  const float top = size.y + kParapet;
  Mesh walls = Footed(size);
  Mesh parapet = BoxBetween({half.x - 0.3f, size.y, -half.z}, {half.x, top, half.z}).MirrorX();
  parapet.Add(BoxBetween({0.3f - half.x, size.y, half.z - 0.3f}, {half.x - 0.3f, top, half.z}));
  // The back stretch starts `kStairGap` in from the left. On a house 10 m wide it runs from x =
  // -3.2 to 4.7, where the side parapet takes over.
  parapet.Add(
      BoxBetween({kStairGap - half.x, size.y, -half.z}, {half.x - 0.3f, top, 0.3f - half.z}));
  Piece house;
  const Color wash = Lerp(Color{1.0f, 0.9f, 0.82f}, Color{1.08f, 1.1f, 1.15f}, Hash(seed));
  house.Solid(walls.Add(Bottomless(parapet)).Tint(wash), kMudBrick);
  // The seeds of the four sides differ by multiples of 3, which varies the windows but keeps `seed
  // % 3`, and with it the door and shutter colour, the same all round.
  house.Put(Facade(size.x, size.y, seed, true), {0, 0, half.z})
      .Put(Facade(size.x, size.y, seed + 3, false), {0, 0, -half.z}, 180.0f);
  house.Put(Facade(size.z, size.y, seed + 6, false), {half.x, 0, 0}, 90.0f);
  return house.Put(Facade(size.z, size.y, seed + 9, false), {-half.x, 0, 0}, -90.0f);
}

Piece MudArch(float width) {
  const float x = width * 0.5f, outer = x + 1.5f;
  std::vector<Vec2> outline{
      {outer, -0.5f}, {outer - 0.15f, 5.6f}, {0.15f - outer, 5.6f}, {-outer, -0.5f}, {-x, -0.5f}};
  for (int angle = 0; angle <= 180; angle += 30)
    outline.emplace_back(-x * Cos(angle), 3.0f + 1.5f * Sin(angle));
  outline.emplace_back(x, -0.5f);
  Piece arch = Piece().Solid(Extrude(outline, 1.6f), kMudBrick);
  // For a 5 m way `outer` is 4, which gives 6 merlons 1.4 apart from x = -3.5 to 3.5. The outer
  // ones then end at 3.85, flush with the top of the leaning sides.
  const int merlons = static_cast<int>(outer * 1.6f);
  const Mesh merlon = Bottomless(Slab({0.7f, 0.55f, 1.6f})).Move({0.5f - outer, 5.6f, 0});
  arch.Add(
      Mesh(merlon).Repeat(merlons, kRight * (2.0f * outer - 1.0f) / (merlons - 1.0f)).Tint(kCoping),
      kMudBrick);
  return arch.Put(HangingLamp(), kUp * 4.35f);
}

Piece MudTower(float height, const std::string& marker) {
  // The profile climbs the outside, flares into a parapet, then drops 0.4 inside it to the roof.
  // The roof lies at `height`, which is where the marker goes.
  const Mesh tower = Lathe({{2.6f, -0.5f},
                            {2.0f, height - 0.6f},
                            {2.3f, height - 0.3f},
                            {2.3f, height + 0.4f},
                            {1.95f, height + 0.4f},
                            {1.95f, height},
                            {0, height}},
                           8, 20.0f);
  Piece piece = Piece().Solid(tower, kMudBrick);
  piece.Near(
      Bottomless(Slab({0.7f, 0.4f, 0.34f})).Move({0, height + 0.4f, 1.96f}).Radial(8).Tint(kCoping),
      kMudBrick);
  piece.Near(Box({0.2f, 0.9f, 0.2f}).Move({0, height - 1.8f, 1.92f}).Radial(4).Tint(paint::kSoot),
             kMudBrick);
  return piece.Mark(marker, kUp * height);
}

Piece Stall(Color stripes) {
  Piece stall;
  for (int i = 0; i < 6; ++i) {
    const float left = -1.5f + i * 0.5f, right = left + 0.5f;
    Mesh cloth = Mesh().AddQuad({left, 2.2f, 1.3f}, {right, 2.2f, 1.3f}, {right, 2.65f, -1.0f},
                                {left, 2.65f, -1.0f});
    cloth.AddTriangle({left, 2.2f, 1.3f}, {left + 0.25f, 1.95f, 1.32f}, {right, 2.2f, 1.3f});
    stall.Add(cloth.TwoSided().Tint(i % 2 ? stripes : Color::Hex(0xF4ECD8)), kCanvas);
  }
  stall.Near(Post({1.4f, 2.2f, 1.15f}, 0.08f).Add(Post({1.4f, 2.6f, -0.9f}, 0.08f)).MirrorX(),
             kPlanks);
  return stall.Solid(Bottomless(Slab({2.7f, 0.9f, 0.8f})).Move({0, 0, 0.6f}), kPlanks)
      .Put(Jars(), {-0.6f, 0.9f, 0.6f}, 0.0f, 0.45f);
}

Piece Jars() {
  // The profile ends on the axis at 0.78, below the lip at 0.9, so the mouth looks hollow.
  const Mesh jar =
      Lathe({{0.16f, 0}, {0.34f, 0.5f}, {0.14f, 0.8f}, {0.2f, 0.9f}, {0, 0.78f}}, 6, 65.0f);
  return Piece().Near(
      Mesh(jar).Add(Mesh(jar).Scale(0.7f).Move({0.58f, 0, 0.12f})).Tint(Color::Hex(0xD0804C)),
      kCanvas);
}

}  // namespace bake

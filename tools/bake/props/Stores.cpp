#include <span>

#include "bake/props/Props.h"

namespace bake {

using namespace finish;

namespace {

/// The top and flanks of a pillow, wrapped in one bag of the sandbag texture.
Mesh Bag(Vec3 size) {
  constexpr Vec2 kOneBag{0.25f, 0.1f};
  // At fullness 0 all points drop to y = -0.5 and the depth shrinks to 0.6, so the bag's ends
  // pinch into flat seams. At 1 the ring keeps its full, rounded shape.
  const auto section = [](float x, float fullness) {
    std::vector<Vec3> ring{
        {0, -0.5f, -0.5f}, {0, 0.22f, -0.54f}, {0, 0.56f, 0}, {0, 0.22f, 0.54f}, {0, -0.5f, 0.5f}};
    for (Vec3& point : ring)
      point = {x, Lerp(-0.5f, point.y, fullness), point.z * Lerp(0.6f, 1.0f, fullness)};
    return ring;
  };
  Mesh bag = Bottomless(
      Loft({section(-0.5f, 0.0f), section(-0.36f, 1.0f), section(0.36f, 1.0f), section(0.5f, 0.0f)},
           false));
  for (Vertex& vertex : bag.vertices) {
    const Vec3 p = vertex.position;
    // This needs the unit-sized bag, so it comes before Scale. Low points use 0.95 of the depth
    // and reach 0.025 and 0.975, near the borders of the bag's patch; the shoulders at z = 0.54
    // use 0.5 and land at 0.23 and 0.77. Nothing strays into a neighbouring bag.
    vertex.uv = (Vec2(p.x, p.z * (p.y < -0.4f ? 0.95f : 0.5f)) + 0.5f) * kOneBag;
  }
  return bag.Scale(size).Smooth(89.0f);
}

}  // namespace

Piece Crate(Vec3 size) {
  return Piece().Add(Bottomless(Slab(size)), kCrate).Block(Slab(size), kCrate);
}

Piece Drum(Color color) {
  constexpr float r = 0.3f;
  Mesh drum = Lathe({{r, 0}, {r, 0.3f}, {r, 0.6f}, {r, 0.9f}, {0, 0.86f}}, 7, 55.0f);
  // Shading stands in for the hoops.
  for (std::size_t i = 0; i < drum.vertices.size(); i += 3) {
    // Stepping by three relies on every triangle owning its three vertices. With shared ones, a
    // later face would overwrite the colour set by an earlier one.
    const auto face = std::span(drum.vertices).subspan(i, 3);
    // Vertices above the triangle's mean height turn darker than those below, so each 0.3 high
    // band of the wall fades upwards and the shade jumps where the next band begins.
    const float middle = (face[0].position.y + face[1].position.y + face[2].position.y) / 3.0f;
    for (Vertex& vertex : face)
      vertex.color = color.Scaled(vertex.position.y > middle ? 0.8f : 1.1f);
  }
  const Mesh plain = Bottomless(Cylinder(r, 0.9f, 4)).Tint(color);
  return Piece().Near(drum, kSteel).Far(plain, kSteel).Block(Cylinder(r, 0.9f, 6), kSteel);
}

Piece Case(Vec3 size, Color color, Sign sign) {
  Piece piece;
  piece.Solid(Slab(size * Vec3(0.97f, 0.8f, 0.95f)).Tint(color), kSteel);
  // The lid spans 0.78 to 1.0 of the height and the body ends at 0.8, so they overlap and leave no
  // slit.
  piece.Add(Bottomless(Slab(size * Vec3(1.0f, 0.22f, 1.0f)))
                .Move(kUp * size.y * 0.78f)
                .Tint(color.Scaled(1.12f)),
            kSteel);
  piece.Near(Slab({0.05f, size.y * 1.02f, size.z * 1.03f})
                 .Move(kRight * size.x * 0.33f)
                 .MirrorX()
                 .Tint(paint::kGunmetal),
             kSteel);
  // The body is 0.95 deep, so its face lies at 0.475 of the depth; the extra 0.008 keeps the sign
  // from flickering against it. Radial turns the second sign round to the back, where a mirrored
  // copy would read backwards.
  const Mesh label =
      Decal(sign, Vec2(size.y * 0.6f), {0.0f, size.y * 0.42f, size.z * 0.475f + 0.008f});
  return piece.Near(Mesh(label).Radial(2), kSigns);
}

Piece Pallet() {
  Piece piece;
  piece.Near(Bottomless(Slab({0.1f, 0.11f, 1.2f})).Move({-0.55f, 0, 0}).Repeat(3, {0.55f, 0, 0}),
             kPlanks);
  return piece.Add(Bottomless(Slab({1.24f, 0.04f, 1.2f})).Move(kUp * 0.11f), kPlanks);
}

Piece Sandbags(float length, float height) {
  // The profile reaches below y = 0, so the wall still meets ground that dips along its length.
  Mesh wall = ExtrudeSide({{-0.36f, -0.3f},
                           {-0.29f, height - 0.1f},
                           {-0.16f, height},
                           {0.16f, height},
                           {0.29f, height - 0.1f},
                           {0.36f, -0.3f}},
                          length);
  Piece piece;
  // Squashing lowers the crest to height - 0.12 to make room for the bags, whose undersides at
  // height - 0.24 sink into it. The height must be greater than 0.12.
  piece.Add(Bottomless(wall.Scale({1.0f, (height - 0.12f) / height, 1.0f})), kSandbags);
  // The top course is real bags, which give the wall its outline.
  const int bags = std::max(1, static_cast<int>(length / 0.6f));
  // Half a bag is 0.55 of the spacing, so neighbours overlap by a tenth. A length of 2 gives 3
  // bags, 0.667 apart and 0.733 long. The minimum of one bag keeps this division valid for walls
  // shorter than 0.6.
  const float half = length / bags * 0.55f;
  for (int i = 0; i < bags; ++i) {
    Mesh bag = Bag({half * 2.0f, 0.26f, 0.56f});
    // The bag is turned while still centred on the origin, so it tilts in place; moving it first
    // would swing it off the wall.
    bag.Turn(0.0f, Hash(i, bags) * 16.0f - 8.0f, Hash(i, 3) * 6.0f - 3.0f);
    bag.Move({((i + 0.5f) / bags - 0.5f) * length, height - 0.11f, 0.0f});
    piece.Near(bag.Tint(colors::kWhite.Scaled(0.92f + 0.12f * Hash(i))), kSandbags.Mapped());
  }
  return piece.Block(Slab({length, height + 0.3f, 0.6f}).Move(kDown * 0.3f), kSandbags);
}

Piece Barricade() {
  Piece piece;
  const Mesh leg = Beam({1.2f, 0, 0.45f}, {1.2f, 1.2f, -0.05f}, 0.09f, 0.09f);
  // Mirroring gives a leg at either end, and the half turn adds their opposites leaning the other
  // way, so each pair crosses near the top.
  piece.Add(Mesh(leg).MirrorX().Radial(2), kPlanks);
  for (const float y : {0.55f, 1.02f}) {
    const Mesh board = Box({1.5f, 0.26f, 0.06f}).Move({-0.75f, y, 0.0f});
    piece.Add(Mesh(board).Repeat(2, {1.5f, 0, 0}), kPlanks);
    piece.Add(
        Decal(Sign::Hazard, {1.5f, 0.26f}, {0.75f, y, 0.04f}).Repeat(2, {-1.5f, 0, 0}).Radial(2),
        kSigns);
  }
  return piece.Block(Slab({3.0f, 1.2f, 0.3f}), kPlanks);
}

Piece Generator() {
  Piece piece;
  piece.Add(Slab({1.4f, 0.8f, 0.8f}, 0.06f).Move(kUp * 0.14f).Tint(paint::kAmber), kSteel);
  Mesh dark = Slab({1.6f, 0.14f, 0.12f}).Move({0, 0, 0.32f}).Radial(2);
  // Added after Radial, so the slats are not doubled. At 0.84 deep they run right through the 0.8
  // body and show 0.02 on both sides.
  dark.Add(Box({0.5f, 0.04f, 0.84f}).Move({0.32f, 0.36f, 0}).Repeat(5, kUp * 0.1f));
  dark.Add(Tube({{0.5f, 0.9f, -0.2f}, {0.5f, 1.35f, -0.2f}, {0.62f, 1.45f, -0.2f}}, {0.05f}, 5));
  piece.Near(dark.Tint(paint::kSoot), kSteel);
  piece.Near(Rod({-0.6f, 1.04f, 0}, {0.15f, 1.04f, 0}, 0.17f, 8).Tint(paint::kGunmetal), kSteel);
  piece.Near(Decal(Sign::Dials, {0.46f, 0.46f}, {-0.32f, 0.56f, 0.41f}), kSigns);
  return piece.Block(Slab({1.4f, 1.1f, 0.8f}), kSteel);
}

Piece RadioSet() {
  // The crate supplies the Block as well as the base; its top at 0.7 is the height on which both
  // sets stand.
  Piece piece = Crate({1.2f, 0.7f, 0.7f});
  piece.Add(Slab({0.62f, 0.5f, 0.42f}, 0.025f).Move({-0.22f, 0.7f, 0}).Tint(paint::kOlive), kSteel);
  piece.Near(Slab({0.38f, 0.34f, 0.36f}).Move({0.33f, 0.7f, 0}).Tint(paint::kGunmetal), kSteel);
  piece.Near(Decal(Sign::Dials, {0.54f, 0.42f}, {-0.22f, 0.95f, 0.218f}), kSigns);
  piece.Near(Decal(Sign::Dials, {0.32f, 0.28f}, {0.33f, 0.87f, 0.188f}), kSigns);
  Mesh aerial = Rod({-0.45f, 1.2f, -0.12f}, {-0.45f, 2.3f, -0.12f}, 0.014f, 3);
  aerial.Add(Box({0.5f, 0.02f, 0.02f}).Move({-0.45f, 1.9f, -0.12f}).Repeat(3, kUp * 0.15f));
  return piece.Near(aerial.Tint(paint::kZinc), kSteel);
}

Piece FuelTank() {
  Mesh tank = Lathe(
      {{0, -1.2f}, {0.42f, -1.13f}, {0.62f, -0.92f}, {0.62f, 0.92f}, {0.42f, 1.13f}, {0, 1.2f}},
      10);
  Piece piece;
  // The lathe spins its profile about y, so the tank is laid along x before it is raised. The red
  // bands, at radius 0.635, stand 0.015 proud of its 0.62.
  piece.Add(tank.Turn(0, 0, 90).Move(kUp * 0.9f).Tint(Color::Hex(0xD8D4C4)), kSteel);
  piece.Near(
      Tube({{0.6f, 0.9f, 0}, {0.76f, 0.9f, 0}}, {0.635f}, 10, false).MirrorX().Tint(paint::kRed),
      kSteel);
  Mesh fittings = Slab({0.16f, 0.5f, 1.0f}).Move({0.68f, 0, 0}).MirrorX();
  // The filler cap joins after MirrorX because it already sits on the centre line.
  piece.Add(fittings.Add(Cylinder(0.16f, 0.16f, 6).Move(kUp * 1.46f)).Tint(paint::kGunmetal),
            kSteel);
  piece.Near(Decal(Sign::Flame, {0.4f, 0.38f}, {0, 0.9f, 0.63f}).Radial(2), kSigns);
  return piece.Block(Slab({2.3f, 1.5f, 1.2f}), kSteel);
}

}  // namespace bake

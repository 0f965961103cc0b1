/*
 * Grows the jungle's plants and rocks from a seed, so that a seed gives the same shape again.
 * Trees get a detailed set of meshes through Near and a much coarser one through Far, made from
 * the same sizes so that the outlines agree; small plants have Near parts only. Leafy masses come
 * from Dome, which AddCrown, FarCrown and Heap place and size, while single leaves come from Frond
 * by way of Rosette. Block shapes are kept to trunks, logs and larger rocks. Several calls a
 * builder with a run of seeds to make a set of variants.
 */
#include "bake/places/scenery/Nature.h"

namespace bake {
namespace {

using namespace finish;

/// A leaf that leaves the origin along +z, `rise` degrees above level, and droops by `bend`.
Mesh Frond(Leaf leaf, Vec2 size, float rise, float bend, int segments) {
  Mesh mesh;
  const Vec3 side = kRight * size.x * 0.5f;
  Vec3 from = kZero;
  for (int i = 0; i < segments; ++i) {
    // Each segment takes the angle at its middle. A rise of 22 and a bend of 95 over 3 segments
    // give about 6, -26 and -57 degrees.
    const float angle = rise - bend * (i + 0.5f) / segments;
    const Vec3 to = from + Vec3(0.0f, Sin(angle), Cos(angle)) * (size.y / segments);
    const float share = 1.0f / segments;
    // Each quad takes its own strip of the leaf picture. The first gets the last share of v and
    // the outermost starts at 0, so the picture runs unbroken along the leaf.
    mesh.Add(Mesh()
                 .AddQuad(to - side, to + side, from + side, from - side)
                 .MapUv({1.0f, share}, {0.0f, 1.0f - (i + 1) * share}));
    from = to;
  }
  return Showing(leaf, mesh.Smooth(89.0f));
}

/// Fronds all round, alternately steep and flat.
Mesh Rosette(Leaf leaf, int count, Vec2 size, Vec2 rise, float bend, int segments, int seed) {
  Mesh mesh;
  for (int i = 0; i < count; ++i) {
    // A frond strays by at most 0.6 of its slot, so it can't overtake the next: with 8 fronds that
    // is 27 of 45 degrees. The last argument of Hash keeps the other random values apart from this
    // one.
    const float yaw = 360.0f * (i + Hash(i, seed) * 0.6f) / count;
    const Vec2 own = size * (0.85f + 0.3f * Hash(i, seed, 1));
    mesh.Add(Frond(leaf, own, rise[i % 2] + 14.0f * Hash(i, seed, 2), bend, segments)
                 .Turn(0.0f, yaw, Hash(i, seed, 3) * 30.0f - 15.0f));
  }
  return mesh;
}

/// Dark beneath and sunny on top.
Mesh Sunlit(Mesh mesh) {
  // Measured on the mesh as it is, so a dome of any height runs through the whole range of colour.
  // Later changes of shape would not be followed.
  const Bounds box = mesh.bounds();
  return mesh.Paint([&](const Vertex& v) {
    return Lerp(Color{0.85f, 0.95f, 1.0f}, Color{1.25f, 1.16f, 0.92f},
                InverseLerp(box.min.y, box.max.y, v.position.y));
  });
}

/// A cap of leaves on a flat underside. Its shoulder is turned half a side against its
/// rim, which rounds the outline at no cost.
Mesh Dome(float radius, float bottom, float top, int sides, int seed) {
  // The two rings need at least three sides.
  const std::vector<Vec3> rim = Ring(kUp * bottom, Vec2(radius), sides);
  const std::vector<Vec3> shoulder = Ring(kUp * Lerp(bottom, top, 0.66f), Vec2(radius * 0.72f),
                                          sides, Euler(0.0f, -180.0f / sides, 0.0f));
  Mesh dome;
  for (int i = 0; i < sides; ++i) {
    const int next = (i + 1) % sides;
    dome.AddTriangle(rim[i], shoulder[i], rim[next])
        .AddTriangle(shoulder[i], shoulder[next], rim[next]);
    dome.AddTriangle(shoulder[i], kUp * top, shoulder[next]);
    // The underside is a fan from the first rim point, so it starts at the third. With 5 sides it
    // takes 3 triangles, and the dome 18 in all.
    if (i >= 2) dome.AddTriangle(rim[0], rim[i - 1], rim[i]);
  }
  // Smooth comes after Roughen so that the normals fit the moved points, and Sunlit last so that
  // it measures the final height.
  return Sunlit(dome.Roughen(radius * 0.2f, radius * 0.7f, seed).Smooth(89.0f));
}

/// A mass of leaves, with sprays around its rim to break the outline.
void AddCrown(Piece& tree, Vec3 centre, float radius, float height, int seed) {
  for (int i = 0; i < 6; ++i) {
    // The card is tilted about its own centre, moved out towards the rim and then turned round the
    // crown. Changing that order would scatter the sprays.
    Mesh spray = Showing(Leaf::Spray, Card(Vec2(radius * 1.15f)))
                     .Turn(38.0f + 30.0f * Hash(i, seed), 180.0f, 0.0f);
    spray.Move({0.0f, height * 0.1f, radius * 0.84f})
        .Turn(0.0f, i * 60.0f + 25.0f * Hash(seed, i), 0.0f);
    tree.Near(spray.Move(centre), kFoliage);
  }
  // The dome is a little smaller than the crown, so that the sprays show beyond it. This adds Near
  // parts only; a caller needs FarCrown as well.
  tree.Near(Dome(radius * 0.92f, -0.12f * height, 0.7f * height, 5, seed).Move(centre), kLeaves);
}

Mesh FarCrown(Vec3 centre, float radius, float height, int seed, int sides) {
  // Callers pass a larger radius than for the near crown, which makes up for the missing sprays.
  return Dome(radius, -0.22f * height, 0.72f * height, sides, seed).Move(centre);
}

/// An open three-sided spike, which is all of a trunk that can be made out from afar. It is leaves
/// tinted brown, which saves a draw call in every distant chunk.
void AddFarTrunk(Piece& tree, Vec3 top, float radius) {
  tree.Far(Tube({kDown, top}, {radius, 0.0f}, 3, false).Tint({1.3f, 0.72f, 1.0f}), kLeaves);
}

/// A rounded heap of leaves that comes out of the ground.
Mesh Heap(float radius, float height, int seed) {
  // The dome starts below the ground, so its downward faces can't be seen and are removed.
  return Dome(radius * 1.2f, -0.35f * height, height, 5, seed).Remove([](Vec3, Vec3 normal) {
    return normal.y < -0.7f;
  });
}

}  // namespace

Piece JungleTree(int seed) {
  // Values are drawn in a fixed order, so a new draw in between changes each one after it, and
  // with them the tree.
  RandomStream random(seed * 7 + 3);
  const float height = random.Range(7.5f, 11.5f);
  const Vec2 lean = random.InsideUnitCircle() * 1.2f;
  const Vec3 fork{lean.x * 0.3f, height * 0.52f, lean.y * 0.3f};
  const Vec3 top{lean.x, height, lean.y};
  Piece tree;
  Mesh wood = Tube({kDown * 0.6f, kUp * 1.1f, fork, top}, {0.95f, 0.43f, 0.35f, 0.16f}, 5, false);
  AddCrown(tree, top, random.Range(3.7f, 4.3f), 3.8f, seed);
  tree.Far(FarCrown(top, 4.7f, 4.0f, seed, 5), kLeaves);
  for (int i = 0; i < 2; ++i) {
    // The first pass also draws a number, though it is multiplied by zero. Skipping it would shift
    // the draws that follow.
    const float yaw = seed * 50.0f + i * random.Range(130.0f, 200.0f);
    const Vec3 tip = fork + Vec3(Sin(yaw) * 3.1f, height * (0.17f + 0.12f * i), Cos(yaw) * 3.1f);
    // The branch starts 0.5 below the fork, inside the trunk, so the joint doesn't show.
    wood.Add(Tube({fork - kUp * 0.5f, tip}, {0.26f, 0.11f}, 3, false));
    AddCrown(tree, tip, random.Range(2.5f, 3.1f), 2.8f, seed + i + 9);
    // Only the first branch gets vines and a distant crown. That crown uses seed + 9, like the
    // near one it stands for.
    if (i > 0) continue;
    tree.Far(FarCrown(tip, 3.5f, 3.0f, seed + 9, 4), kLeaves);
    tree.Near(
        Showing(Leaf::Vines, Card({2.6f, 3.6f})).Turn(0.0f, yaw, 180.0f).Move(tip - kUp * 2.0f),
        kFoliage);
  }
  // The spike ends in a point, so it is drawn past the real top. With a height of 10 it still has
  // a radius of 0.09 where the trunk ends.
  AddFarTrunk(tree.Near(wood, kBark), top * 1.15f, 0.75f);
  // Only the trunk up to the fork blocks; the branches and the crown don't.
  return tree.Block(Tube({kDown, fork}, {0.58f, 0.36f}, 5, false), kBark);
}

Piece Palm(int seed) {
  const float height = 6.0f + 3.0f * Hash(seed);
  const float lean = 0.8f + 1.4f * Hash(seed, 1);
  const Vec3 top{lean, height, 0.0f};
  // More than half of the lean is used up by 35% of the height, so the trunk curves low down and
  // straightens towards the top.
  const Vec3 knee{lean * 0.55f, height * 0.35f, 0.0f};
  constexpr Color kPale{1.3f, 1.25f, 1.15f};
  Piece palm;
  palm.Near(Tube({kDown * 0.4f, knee, {lean * 0.9f, height * 0.7f, 0}, top},
                 {0.3f, 0.19f, 0.16f, 0.14f}, 5, false)
                .Tint(kPale),
            kBark);
  palm.Near(Rosette(Leaf::Palm, 8, {2.1f, 4.0f}, {22.0f, 62.0f}, 95.0f, 3, seed).Move(top),
            kFoliage);
  AddFarTrunk(palm, top * 1.2f, 0.45f);
  // Five wider fronds of two segments stand for the eight of three segments seen up close.
  palm.Far(Rosette(Leaf::Palm, 5, {2.8f, 4.0f}, {25.0f, 60.0f}, 100.0f, 2, seed).Move(top),
           kFoliage);
  return palm.Block(Tube({kDown * 0.4f, knee}, {0.3f, 0.2f}, 4, false), kBark);
}

Piece Pine(int seed) {
  constexpr Color kNeedles{0.62f, 0.74f, 0.95f};
  const float height = 8.0f + 4.0f * Hash(seed);
  Piece pine;
  for (int tier = 0; tier < 4; ++tier) {
    // For a height of 10 the cones have radii from 2.4 to 0.96, start at 2.2, 4.0, 5.8 and 7.6,
    // and are 3.2 tall. Each therefore reaches past the base of the next and hides the gap.
    const float radius = height * (0.24f - 0.048f * tier);
    const Vec3 base = kUp * height * (0.22f + 0.18f * tier);
    Mesh cone = Lathe({{0, 0.3f}, {radius, 0}, {0, height * 0.32f}}, 6)
                    .Turn(0.0f, tier * 30.0f, 0.0f)
                    .Move(base);
    pine.Near(cone.Roughen(0.2f, 1.5f, seed).Tint(kNeedles), kLeaves.Tiled(2.0f));
    if (tier < 3)
      pine.Near(Rosette(Leaf::Pine, 6, Vec2(1.5f, 1.75f) * radius, {-50.0f, -54.0f}, 0.0f, 1, tier)
                    .Move(base + kUp * radius * 1.1f),
                kFoliage);
  }
  // Two cones replace the four tiers and end at the same 1.08 of the height.
  Mesh far = Lathe({{height * 0.26f, height * 0.2f}, {0, height * 0.8f}}, 5)
                 .Add(Lathe({{height * 0.17f, height * 0.55f}, {0, height * 1.08f}}, 5));
  AddFarTrunk(pine.Far(far.Tint(kNeedles), kLeaves.Tiled(2.0f)), kUp * height * 0.7f, 0.4f);
  // The trunk ends at 30% of the height, inside the lowest cone, which starts at 22%.
  const Mesh trunk = Tube({kDown, kUp * height * 0.3f}, {0.34f, 0.2f}, 5, false);
  return pine.Near(trunk, kBark).Block(trunk, kBark);
}

Piece Sapling(int seed) {
  const Vec3 top{Hash(seed) - 0.5f, 3.1f + Hash(seed, 1), 0.0f};
  const Mesh trunk = Tube({kDown * 0.5f, top}, {0.2f, 0.1f}, 3, false);
  Piece tree = Piece().Near(trunk, kBark).Block(trunk, kBark);
  AddCrown(tree, top, 2.2f, 3.4f, seed);
  AddFarTrunk(tree.Far(FarCrown(top, 2.8f, 3.4f, seed, 4), kLeaves), top * 1.2f, 0.3f);
  return tree;
}

Piece Thicket(int seed) {
  // Given to Add and not Near, with no Far shape beside it: the one heap serves at both distances,
  // and only the sprays are near detail.
  Piece thicket = Piece().Add(Heap(6.0f, 7.5f, seed), kLeaves.Tiled(6.0f));
  const Mesh spray =
      Showing(Leaf::Spray, Card({5.0f, 5.0f})).Turn(35.0f, 180.0f, 0.0f).Move({0.0f, 4.6f, 5.0f});
  return thicket.Near(Mesh(spray).Radial(5), kFoliage);
}

Piece Bush(int seed) {
  const Mesh spray =
      Showing(Leaf::Spray, Card({1.9f, 1.9f})).Turn(22.0f, 180.0f, 0.0f).Move({0.0f, 0.8f, 0.95f});
  Piece bush = Piece()
                   .Near(Heap(1.1f, 1.5f, seed), kLeaves.Tiled(2.6f))
                   .Near(Mesh(spray).Radial(5), kFoliage);
  // A three-sided dome, wide enough to stand for the heap and its sprays together.
  return bush.Far(Dome(2.0f, -0.3f, 1.5f, 3, seed), kLeaves);
}

Piece BananaPlant(int seed) {
  Piece plant;
  plant.Near(Tube({kDown * 0.3f, kUp * 1.2f}, {0.13f, 0.06f}, 3, false), kLeaves);
  return plant.Near(
      Rosette(Leaf::Banana, 6, {0.85f, 2.3f}, {58.0f, 82.0f}, 85.0f, 3, seed).Move(kUp * 0.9f),
      kFoliage);
}

Piece Fern(int seed) {
  return Piece().Near(Rosette(Leaf::Fern, 5, {0.8f, 1.45f}, {48.0f, 72.0f}, 75.0f, 2, seed),
                      kFoliage);
}

Piece Tuft(Leaf leaf) {
  const Mesh card = Showing(leaf, Card({1.0f, 0.62f})).Move(kUp * 0.26f);
  Mesh tuft = Mesh(card).Add(Mesh(card).Turn(0.0f, 90.0f, 0.0f));
  // Both cards get upright normals, so they are lit like the ground around them and not each by
  // the way it faces. This follows the turn, which would otherwise tilt nothing but could leave
  // sideways normals.
  for (Vertex& vertex : tuft.vertices) vertex.normal = kUp;
  return Piece().Near(tuft, kFoliage);
}

Piece Boulder(Vec3 size, int seed, Color color, Color top) {
  const auto form = [&](int detail) {
    Mesh rock = Rock(size, seed, detail).Move(kUp * size.y * 0.16f);
    // Drops faces that are both below ground and turned down. It has to follow the move, as it
    // tests heights in the final position.
    rock.Remove([&](Vec3 centre, Vec3 normal) { return centre.y < 0.0f && normal.y < -0.6f; });
    return rock
        .Paint([&](const Vertex& v) { return Lerp(color, top, Ramp(0.5f, 0.95f, v.normal.y)); })
        .Mottle(0.05f, seed);
  };
  Piece piece;
  // Small rocks get the coarse form and neither a Far nor a Block shape. The limit is on the
  // diagonal: 1 by 1 by 1 gives 1.73 and is small, 1.5 by 1 by 1 gives 2.06 and is not.
  if (Length(size) < 2.0f) return piece.Near(form(0), kRock);
  return piece.Near(form(1), kRock).Far(form(0), kRock).Block(form(1), kRock);
}

Piece Log(float length) {
  const Vec3 end{length * 0.5f, 0.36f, 0.0f};
  Mesh log = Tube({end * Vec3(-1, 1, 1), {0, 0.4f, 0.12f}, end}, {0.52f, 0.45f, 0.4f}, 6);
  // The Block shape is taken before the branch stub is added, so the stub doesn't block.
  Piece piece = Piece().Block(log, kBark);
  log.Add(Tube({{0.5f, 0.5f, 0}, {0.9f, 1.4f, 0.3f}}, {0.14f, 0.07f}, 4));
  // The bark repeats once for each 2 units of length, so it isn't stretched on a long log.
  return piece.Add(log.MapUv({2.0f, length / 2.0f}), kBark.Mapped());
}

std::vector<Piece> Several(int count, const std::function<Piece(int)>& make) {
  std::vector<Piece> pieces;
  // The count must not be negative, as it would turn into a huge size here. Zero gives an empty
  // list.
  pieces.reserve(count);
  for (int seed = 0; seed < count; ++seed) pieces.push_back(make(seed));
  return pieces;
}

}  // namespace bake

/*
 * Builds the camp's larger structures, from huts to a radio mast, as Piece values put together
 * from simple meshes. A builder starts from an empty Piece, gives it meshes paired with a finish,
 * and returns it; some also Put smaller pieces such as Window, Stairs or HangingLamp inside it.
 * Symmetrical parts are modelled once and then copied with MirrorX, Radial or AllCorners. Heights
 * count from the ground at y = 0, and parts that stand on it run a little below it. No state is
 * kept here between calls.
 */
#include "bake/places/scenery/Camp.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kDarkness = Color::Hex(0x302820);
constexpr Color kWindowGlow = Color::Hex(0xFFB858);

/// Copies a mesh to all four quarters, by mirroring.
Mesh AllCorners(Mesh mesh) { return mesh.MirrorX().Radial(2); }

/// Walls that rise to a gable at each end of x.
Mesh Gabled(Vec2 size, float floor, float eaves, float ridge) {
  // The outline is drawn in z and y and stretched along x. Faces whose normal leans more than 0.3
  // up or down are then dropped, which opens the floor and the roof slopes and leaves upright
  // walls. A gable so steep that its slopes fall under 0.3 would keep them.
  const float z = size.y * 0.5f;
  return ExtrudeSide({{-z, floor}, {z, floor}, {z, eaves}, {0, ridge}, {-z, eaves}}, size.x)
      .Remove([](Vec3, Vec3 normal) { return std::abs(normal.y) > 0.3f; });
}

/// A lit window with a propped shutter, on a wall that faces +z.
Piece Window() {
  // The layers step forward from the wall by 0.03 and 0.06, so that they don't flicker against it
  // or each other. The panes cover x from 0.04 to 0.46 on both sides, which leaves a dark bar 0.08
  // wide between them.
  Piece window;
  window.Add(Panel({1.1f, 0.85f}, {0, 0, 0.03f}).Tint(paint::kDarkWood.Scaled(0.6f)), kPlanks);
  window.Add(Panel({0.42f, 0.66f}, {0.25f, 0, 0.06f}).MirrorX().Tint(kWindowGlow), kGlow);
  // The panel hangs from y = 0 down to -0.6 before the turn, so it swings about its top edge like
  // a hinge. Moving it first would swing it about the window's centre.
  return window.Near(
      Panel({1.2f, 0.6f}, {0, -0.3f, 0}).TwoSided().Turn(-62, 0, 0).Move({0, 0.46f, 0.04f}),
      kPlanks);
}

/// A roof that slopes on all four sides, and flares at the eaves.
Mesh HippedRoof(Vec2 half, float eaves, float ridge) {
  // The corners come in the same order in each ring, so Loft joins them without a twist.
  const auto ring = [](Vec2 h, float y) {
    return std::vector<Vec3>{{h.x, y, h.y}, {-h.x, y, h.y}, {-h.x, y, -h.y}, {h.x, y, -h.y}};
  };
  // Half the length of the ridge. A square roof with half = 2 gets 2 - 1.4 = 0.6; the minimum of
  // 0.1 keeps a deep, narrow roof from turning its ridge inside out.
  const float spine = std::max(half.x - half.y * 0.7f, 0.1f);
  // The first ring tucks a lip under the eaves. The next slope goes in by 42% of the half depth
  // for only 36% of the rise, and the last one is steeper, which makes the flare.
  return Loft({ring(half - 0.1f, eaves - 0.2f), ring(half, eaves),
               ring(half - half.y * 0.42f, Lerp(eaves, ridge, 0.36f)), ring({spine, 0.1f}, ridge)})
      .Facet();
}

/// Lays a roof's texture so that its grain runs down every slope.
Mesh DownSlope(Mesh roof, float tileSize) {
  for (Vertex& v : roof.vertices) {
    // The level direction across the slope. On a flat face the cross product is close to zero and
    // can't be normalized, so x stands in for it.
    const Vec3 level = std::abs(v.normal.y) > 0.999f ? kRight : Normalized(Cross(v.normal, kUp));
    // For a normal of (0, 0.8, 0.6), level is -x and the second axis is (0, -0.6, 0.8), so v grows
    // down the slope. Normals must belong to single faces, as those from Facet do; averaged ones
    // would bend the grain across a face.
    v.uv = Vec2(Dot(v.position, level), Dot(v.position, Cross(v.normal, level))) / tileSize;
  }
  return roof;
}

}  // namespace

Mesh Post(Vec3 top, float width) {
  // The slab is 0.6 longer than the height asked for and sinks by as much, so its top still ends
  // at top.y.
  return Bottomless(Slab({width, top.y + 0.6f, width})).Move({top.x, -0.6f, top.z});
}

Mesh PitchedRoof(Vec2 size, float eaves, float ridge, float thickness) {
  const float z = size.y * 0.5f;
  // `eaves` and `ridge` are heights of the underside. The thickness is added straight up, not
  // square to the slope.
  return ExtrudeSide({{-z, eaves},
                      {0, ridge},
                      {z, eaves},
                      {z, eaves + thickness},
                      {0, ridge + thickness},
                      {-z, eaves + thickness}},
                     size.x);
}

Piece Hut(Vec2 size, const Finish& walls) {
  constexpr float kFloor = 0.6f, kEaves = 3.0f;
  const Vec2 half = size * 0.5f;
  Piece hut;
  // The walls start at the floor, but the Block shape starts at the ground, so it fills the gap
  // between the stilts too. A gable of 0.01 is as good as flat, as the roof hides it.
  hut.Add(Gabled(size, kFloor, kEaves, kEaves + 0.01f), walls)
      .Block(Slab({size.x, kEaves, size.y}), walls);
  // The top lies at 0.62, just over the foot of the walls, and the edge stands out by 0.15.
  hut.Add(Slab({size.x + 0.3f, 0.16f, size.y + 0.3f}).Move(kUp * (kFloor - 0.14f)), kPlanks);
  // A dark core, set in by 0.45 on each side, closes the view beneath the floor.
  hut.Add(Gabled(size - 0.9f, -0.4f, kFloor, kFloor + 0.01f).Tint(kDarkness.Scaled(2.0f)), kPlanks);
  const Mesh roof = HippedRoof(half + 1.05f, kEaves - 0.1f, kEaves + half.y * 1.15f);
  hut.Add(DownSlope(roof, kThatch.tileSize), kThatch.Mapped()).Block(roof, kThatch);

  Mesh frame = AllCorners(Post({half.x, kEaves, half.y}, 0.22f));
  // Repeats the end of the ridge that HippedRoof works out for the roof above, so the two must
  // change together. A hut of 6 by 4 has it at x = 4.05 - 3.05 * 0.7 = 1.915 and y = 5.3. It holds
  // while the spine is longer than HippedRoof's minimum.
  const Vec3 peak{half.x + 1.05f - (half.y + 1.05f) * 0.7f, kEaves + half.y * 1.15f, 0.0f};
  // One slanting pole becomes four, which cross in pairs at the two ends of the ridge.
  frame.Add(AllCorners(
      Tube({peak + Vec3(0, -0.5f, 0.5f), peak + Vec3(0, 0.7f, -0.5f)}, {0.06f}, 3, false)));
  frame.Add(Rod(peak + kRight * 0.4f, peak * Vec3(-1, 1, 1) - kRight * 0.4f, 0.13f, 4));
  hut.Near(frame.Tint(paint::kDarkWood), kPlanks);

  // The door sits left of the middle; the steps and the lamp are placed from the same value, and
  // the front window takes the right.
  const float door = -half.x * 0.42f;
  hut.Add(
      Panel({1.25f, 2.05f}, {door, kFloor + 1.02f, half.y + 0.03f}).Tint(kDarkness.Scaled(2.0f)),
      kPlanks);
  hut.Add(Panel({1.0f, 1.9f}, {door, kFloor + 0.97f, half.y + 0.06f}).Tint(Color::Hex(0x88B0B0)),
          kCorrugated);
  // Stairs climb along +z, so they are turned to climb towards the wall. They start 1.15 out and
  // are 1.0 deep, which ends them at the floor's edge, 0.15 from the wall.
  hut.Put(Stairs({1.5f, kFloor, 1.0f}, kPlanks).NearOnly(), {door, 0, half.y + 1.15f}, 180.0f);
  hut.Put(Window(), {half.x * 0.45f, 1.95f, half.y}).Put(Window(), {0, 1.95f, -half.y}, 180.0f);
  hut.Put(Window(), {half.x, 1.95f, 0}, 90.0f).Put(Window(), {-half.x, 1.95f, 0}, -90.0f);
  return hut.Put(HangingLamp(), {door + 1.0f, kEaves - 0.3f, half.y + 0.8f});
}

Piece Shelter(Vec2 size, Color roof) {
  const Vec2 half = size * 0.5f;
  Piece shelter;
  // Rounded up, so frames stand at most 4.2 apart: a length of 10 gives 3 bays and 4 frames, 3.33
  // apart. The length must be above zero, as the loop divides by the number of bays.
  const int bays = static_cast<int>(std::ceil(size.x / 4.2f));
  for (int i = 0; i <= bays; ++i) {
    const float x = size.x * i / bays - half.x;
    for (const float z : {-half.y, half.y}) shelter.Solid(Post({x, 2.9f, z}, 0.18f), kPlanks);
    shelter.Near(Beam({x, 2.8f, -half.y}, {x, 2.8f, half.y}, 0.12f, 0.16f)
                     .Add(Beam({x, 2.8f, 0}, {x, 3.6f, 0}, 0.1f, 0.1f)),
                 kPlanks);
  }
  shelter.Near(Beam({-half.x, 2.82f, half.y}, {half.x, 2.82f, half.y}, 0.12f, 0.18f).Radial(2),
               kPlanks);
  shelter.Solid(PitchedRoof(size + 1.0f, 2.75f, 3.65f, 0.05f).Tint(roof), kCorrugated);
  return shelter.Put(HangingLamp(), kUp * 2.75f);
}

Piece Shed(Vec3 size, Color color) {
  // The ridge rises with the depth, so the pitch is the same for all sheds; a depth of 5 adds 1.1.
  const float ridge = size.y + size.z * 0.22f;
  const float front = size.z * 0.5f;
  Piece shed;
  shed.Solid(Gabled({size.x, size.z}, 0.5f, size.y, ridge).Tint(color), kCorrugated);
  // The base spans -0.5 to 0.5, where the walls begin, and stands 0.08 proud of them.
  shed.Solid(Bottomless(Slab({size.x + 0.16f, 1.0f, size.z + 0.16f}))
                 .Move(kDown * 0.5f)
                 .Tint(Color::Hex(0xC4BCA8)),
             kConcrete);
  // The eaves hang 0.45 beyond the walls and so must lie lower. With a depth of 5, the underside
  // passes about 0.02 over the top of the wall; a change to the overhang or the pitch needs a new
  // drop.
  shed.Solid(PitchedRoof({size.x + 0.8f, size.z + 0.9f}, size.y - 0.18f, ridge + 0.02f, 0.07f)
                 .Tint(Color::Hex(0xB8836A)),
             kCorrugated);
  // The leaf reaches from x = 0.025 to 1.175, so its mirrored twin leaves a narrow gap. Its face
  // is at front + 0.14, clear of the base and 0.02 behind the sign.
  shed.Add(Bottomless(Slab({1.15f, 2.3f, 0.2f}))
               .Move({0.6f, 0, front + 0.04f})
               .MirrorX()
               .Tint(paint::kDarkWood),
           kPlanks);
  shed.Near(Box({3.0f, 0.12f, 0.24f}).Move({0, 2.36f, front + 0.05f}).Tint(paint::kGunmetal),
            kCorrugated);
  shed.Near(Decal(Sign::Warning, {0.5f, 0.5f}, {0.6f, 1.55f, front + 0.16f}), kSigns);
  // Windows move with the width but the doors don't. Below a width of about 5.2 the two would
  // overlap.
  for (const float x : {-size.x * 0.33f, size.x * 0.33f}) {
    shed.Put(Window(), {x, 1.8f, front}).Put(Window(), {x, 1.8f, -front}, 180.0f);
  }
  return shed.Put(HangingLamp(), {0, size.y - 0.1f, front + 0.45f});
}

Piece Tent(Vec2 size, const Finish& cloth, Color color) {
  const Vec2 half = size * 0.5f;
  // An outline from foot to foot over the ridge, with the feet 0.3 underground. A sag of 0.11
  // lowers the ridge from 2.8 to 2.65; it is used at the quarter points, so the cloth dips between
  // the middle and the ends.
  const auto section = [&](float z, float sag) {
    return std::vector<Vec3>{{-half.x, -0.3f, z},
                             {0.22f - half.x, 1.5f - sag, z},
                             {0, 2.8f - sag * 1.4f, z},
                             {half.x - 0.22f, 1.5f - sag, z},
                             {half.x, -0.3f, z}};
  };
  Piece tent;
  tent.Solid(Bottomless(Loft({section(-half.y, 0), section(-half.y * 0.5f, 0.11f), section(0, 0),
                              section(half.y * 0.5f, 0.11f), section(half.y, 0)})
                            .Facet())
                 .Tint(color),
             cloth);
  const float z = half.y + 0.03f;
  tent.Add(Mesh().AddTriangle({0, 2.25f, z}, {-0.75f, 0, z}, {0.75f, 0, z}).Tint(kDarkness), cloth);
  // The flap shares its long edge with the dark opening and folds outwards, so both of its sides
  // can be seen.
  tent.Near(Mesh()
                .AddTriangle({0, 2.25f, z}, {0.75f, 0, z}, {1.2f, 0.7f, z + 0.3f})
                .TwoSided()
                .MirrorX()
                .Tint(color.Scaled(1.2f)),
            cloth);
  // Starts at the shoulder of the end section, where there is no sag; keep it in step with
  // `section`.
  const Mesh rope = Tube({{half.x - 0.22f, 1.5f, half.y}, {half.x + 1.1f, -0.1f, half.y + 0.4f}},
                         {0.018f}, 3, false);
  return tent.Near(AllCorners(rope).Add(Post({0, 3.05f, z}, 0.07f).Radial(2)), kPlanks);
}

Piece CamouflageNet(Vec2 size) {
  Piece net;
  const Vec2 half = size * 0.5f;
  // The card needs its extra vertices before Warp, which can only bend the cloth where there are
  // some.
  Mesh cloth = Card(size).Turn(90, 0, 0).Subdivide(Length(size) * 0.26f).Warp([&](Vec3 p) {
    // Runs from 0 in the middle to 1 at the edges, so neither side of `size` may be zero.
    const Vec2 out = glm::abs(Vec2(p.x, p.z)) / half;
    // The cloth is 3.9 high in the middle, 2.75 halfway along an edge and 3.1 at a corner, just
    // under the tops of the posts. Edges are also drawn in by 12% halfway along and not at all at
    // the corners, so they curve between the posts.
    return Vec3(p.x * (0.88f + 0.12f * out.y),
                3.9f - 1.15f * std::max(out.x, out.y) + 0.35f * out.x * out.y,
                p.z * (0.88f + 0.12f * out.x));
  });
  // A copy, so the opacity changes for this net alone.
  Finish thin = kCamouflage;
  thin.opacity = 0.45f;
  net.Add(cloth.TwoSided(), thin);
  return net.Solid(AllCorners(Post({half.x, 3.2f, half.y}, 0.1f)), kPlanks);
}

Piece Watchtower(const std::string& marker) {
  constexpr float y = kTowerDeck, r = 1.5f;
  Piece tower;
  // The legs lean in up to the deck, then go straight up to carry the roof.
  const Mesh legs = AllCorners(
      Tube({{r + 0.4f, -0.8f, r + 0.4f}, {r - 0.1f, y, r - 0.1f}, {r - 0.1f, y + 2.5f, r - 0.1f}},
           {0.17f, 0.14f, 0.08f}, 4, false));
  tower.Solid(Mesh(legs).Tint(paint::kDarkWood), kPlanks);
  // One brace is mirrored into a cross, and the cross is turned to all four sides.
  tower.Add(Tube({{r + 0.28f, 0.6f, r + 0.28f}, {-r, y - 0.4f, r}}, {0.08f}, 3, false)
                .MirrorX()
                .Radial(4),
            kPlanks);
  // The top of the slab is exactly at the deck's height, where the marker is set.
  tower.Solid(Slab({r * 2.2f, 0.2f, r * 2.2f}).Move(kUp * (y - 0.2f)), kPlanks);
  tower.Solid(Bottomless(Slab({r * 2.0f, 0.62f, 0.07f}))
                  .Move({0, y, r})
                  .Radial(4)
                  .Tint(Color::Hex(0x94A078)),
              kCorrugated);
  tower.Add(DownSlope(HippedRoof(Vec2(r + 0.65f), y + 2.55f, y + 3.7f), kThatch.tileSize),
            kThatch.Mapped());
  Mesh ladder =
      Tube({{0.3f, -0.3f, -r - 0.9f}, {0.3f, y + 0.7f, -r - 0.1f}}, {0.045f}, 3, false).MirrorX();
  // The rungs follow the lean of the rails: 0.8 inwards over a climb of 5.4 is 0.148 per unit, or
  // 0.071 for a step of 0.48. A new deck height needs a new step.
  ladder.Add(Tube({{-0.3f, 0.3f, -r - 0.81f}, {0.3f, 0.3f, -r - 0.81f}}, {0.035f}, 3, false)
                 .Repeat(9, {0, 0.48f, 0.071f}));
  return tower.Near(ladder, kPlanks)
      .Put(HangingLamp(), {0.9f, y + 2.4f, 1.7f})
      .Mark(marker, kUp * y);
}

Piece Cage() {
  Piece cage;
  // Eight bars end at x = 1.125; the place of a ninth is the corner, which has a post.
  const Mesh bars = Tube({{-1.5f, -0.2f, 1.5f}, {-1.5f, 2.4f, 1.5f}}, {0.05f}, 3, false)
                        .Repeat(8, kRight * 0.375f);
  const Mesh rails =
      Tube({{-1.6f, 0.5f, 1.55f}, {1.6f, 0.5f, 1.55f}}, {0.05f}, 3, false).Repeat(2, kUp * 1.4f);
  // Yaw 0 is left out, so the front has neither bars nor a fence.
  for (const float yaw : {90.0f, 180.0f, 270.0f}) {
    cage.Near(Mesh(bars).Add(rails).Turn(0, yaw, 0), kBamboo)
        .Fence(Slab({3.0f, 2.4f, 0.1f}).Move({0, 0, 1.5f}).Turn(0, yaw, 0));
  }
  cage.Add(AllCorners(Post({1.5f, 2.4f, 1.5f}, 0.14f)), kPlanks);
  return cage.Add(DownSlope(HippedRoof(Vec2(2.0f), 2.5f, 3.3f), kThatch.tileSize),
                  kThatch.Mapped());
}

Piece RadioMast() {
  constexpr int kStages = 6;
  // x and z keep a ratio that puts the corner 30 degrees off the x axis. Its mirror image is then
  // the next corner of a regular triangle, and a brace drawn to it meets the neighbouring leg once
  // Radial(3) has made the copies. x would pass zero at stage 8, which limits the height.
  const auto corner = [](int stage) {
    return Vec3(0.85f - 0.12f * stage, 2.6f * stage, 0.49f - 0.069f * stage);
  };
  Piece mast;
  for (int i = 0; i < kStages; ++i) {
    Mesh stage = Tube({corner(i), corner(i + 1)}, {0.08f}, 3, false);
    stage.Add(Tube({corner(i), corner(i + 1) * Vec3(-1, 1, 1)}, {0.05f}, 3, false));
    mast.Add(stage.Radial(3).Tint(i % 2 ? paint::kRed : colors::kWhite), kSteel);
  }
  mast.Add(Lathe({{0, 0}, {0.6f, 0.12f}, {0.9f, 0.35f}}, 8)
               .TwoSided()
               .Turn(80, 0, 0)
               .Move({0, 12.0f, 0.35f}),
           kSteel);
  const Vec3 top = kUp * (2.6f * kStages + 0.2f);
  mast.Add(Sphere(0.2f, 4, 2).Move(top).Tint(paint::kRed), kGlow)
      .Light({top, colors::kRed, 3.0f, 0.6f, kZero, 2.5f});
  return mast.Solid(Bottomless(Slab({2.2f, 1.0f, 2.2f})).Move(kDown * 0.4f), kConcrete);
}

Piece Stairs(Vec3 size, const Finish& finish) {
  // A height of 0.6 gives 3 steps, each 0.2 high. Very low stairs still get two.
  const int steps = std::max(2, static_cast<int>(std::round(size.y / 0.22f)));
  std::vector<Vec2> outline{{size.z, size.y}, {size.z, -0.3f}, {0.0f, -0.3f}};
  // Each step adds the foot and the head of its riser. The first foot is skipped, as it lies on
  // the straight line up from (0, -0.3).
  for (int i = 0; i < steps; ++i) {
    if (i > 0) outline.emplace_back(size.z * i / steps, size.y * i / steps);
    outline.emplace_back(size.z * i / steps, size.y * (i + 1) / steps);
  }
  const float tread = size.z / steps;
  // The ramp starts one tread ahead of the steps, so its slope touches the front edge of each of
  // them. With 3 steps over a depth of 1 and a height of 0.6, it is 0.2 high at z = 0, as is the
  // first step.
  const Mesh ramp =
      ExtrudeSide({{-tread, 0}, {size.z - tread, size.y}, {size.z, size.y}, {size.z, 0}}, size.x);
  return Piece().Add(Bottomless(ExtrudeSide(outline, size.x)), finish).Block(ramp, finish);
}

}  // namespace bake

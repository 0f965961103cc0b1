/*
 * Builds the camp's smaller fittings: fences and a gateway, fires and lamps, stacks, a sandbag
 * nest, a table and signs. Each function returns a finished Piece around its own origin, with the
 * long side of a wall or fence centred on x. Variation comes from Hash or from the seed, so the
 * same arguments give the same layout again. HangingLamp is the shared lamp; Gateway and LampPost
 * put it in place, and LampPost then changes its light.
 */
#include "bake/places/scenery/Camp.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kFirelight = Color::Hex(0xFF9440);

/// Tongues of flame, yellow at the root.
Mesh Flames(float height) {
  Mesh flames = Lathe({{0.14f, 0}, {0.24f, 0.28f}, {0, 1.0f}}, 4);
  flames.Add(Lathe({{0.16f, 0}, {0, 0.62f}}, 3).Turn(12, 0, 0).Move({0, 0, 0.2f}).Radial(3));
  // Paint relies on a flame of height 1, so Scale has to come last. Were a torch's flame scaled to
  // 0.45 first, its tip would get only 0.585 of the way to red.
  flames.Paint([](const Vertex& v) {
    return Lerp(Color::Hex(0xFFE070), Color::Hex(0xF05018), v.position.y * 1.3f);
  });
  return flames.Scale(height);
}

}  // namespace

Piece Palisade(float length) {
  // Rounded down, and the logs are then widened to fill the length exactly: 5 gives 11 logs, each
  // 0.455 wide.
  const int logs = std::max(2, static_cast<int>(length / 0.42f));
  const float width = length / logs;
  Piece wall;
  for (int i = 0; i < logs; ++i) {
    const float top = 2.5f + 0.45f * Hash(i, logs);
    Mesh log = Lathe({{width * 0.53f, -0.5f}, {width * 0.53f, top}, {0, top + 0.4f}}, 4, 95.0f)
                   .Turn(0, 45, 0);
    // Only the point, at top + 0.4, lies above the limit and gets the pale colour of cut wood. The
    // rest of the log takes one shade, chosen by its index.
    log.Paint([&](const Vertex& v) {
      return colors::kWhite.Scaled(v.position.y > top + 0.1f ? 1.9f : 1.1f + 0.35f * Hash(i));
    });
    wall.Near(log.Move(kRight * ((i + 0.5f) * width - length * 0.5f)), kBark);
  }
  // One slab, from -0.5 to 2.9, serves both as the distant wall and as the Block shape. Its top is
  // a middle height for logs that end between 2.5 and 2.95 below their points.
  const Mesh plain = Slab({length, 3.4f, 0.3f}).Move(kDown * 0.5f);
  wall.Near(Box({length, 0.16f, 0.52f}).Move(kUp * 1.9f), kPlanks);
  return wall.Far(Bottomless(plain).Tint(colors::kWhite.Scaled(1.2f)), kBark).Block(plain, kBark);
}

Piece RailFence(float length) {
  const Vec3 end = kRight * length * 0.5f;
  // The rail rises by 0.06 from end to end, which keeps the fence from looking ruled.
  Mesh fence =
      Tube({kUp * 0.5f - end, kUp * 0.56f + end}, {0.05f}, 3, false).Repeat(2, kUp * 0.42f);
  return Piece()
      .Near(fence.Add(Post(kUp * 1.2f + end * 0.96f, 0.11f).MirrorX()), kPlanks)
      .Fence(Slab({length, 1.1f, 0.15f}));
}

Piece WireFence(float length) {
  Piece fence;
  const Vec3 end = kRight * length * 0.5f;
  fence.Near(Card({length, 2.4f}).Move(kUp * 1.1f), kChainLink);
  // Only the +x end gets a post, so panels in a row don't double them; the -x end of a row has
  // none of its own. The top bends 0.3 towards +z.
  Mesh frame =
      Tube({end - kUp * 0.5f, end + kUp * 2.4f, end + Vec3(0, 2.8f, 0.3f)}, {0.055f}, 3, false);
  fence.Add(
      frame.Add(Tube({kUp * 2.3f - end, kUp * 2.3f + end}, {0.035f}, 3, false)).Tint(paint::kZinc),
      kSteel);
  return fence.Fence(Slab({length, 3.0f, 0.15f}));
}

Piece Gateway(float width) {
  // Posts are 0.45 wide, so their inner faces stand 0.025 outside the way and leave its full width
  // open. A width of 4 puts them at x = 2.25.
  const float x = width * 0.5f + 0.25f;
  Piece gate;
  gate.Solid(Post({x, 5.0f, 0}, 0.45f).MirrorX().Tint(paint::kDarkWood), kPlanks);
  Mesh lintel = Box({width + 2.2f, 0.36f, 0.3f}).Move(kUp * 4.5f);
  gate.Add(lintel.Add(Beam({x, 3.3f, 0}, {x - 1.2f, 4.45f, 0}, 0.18f, 0.18f).MirrorX()), kPlanks);
  // The sign lies 0.03 in front of the lintel's face, and Radial(2) repeats it on the back.
  gate.Add(Decal(Sign::Warning, {0.9f, 0.9f}, {0, 4.5f, 0.18f}).Radial(2), kSigns);
  return gate.Put(HangingLamp(), {x - 1.5f, 4.3f, 0}).Put(HangingLamp(), {1.5f - x, 4.3f, 0});
}

Piece Campfire() {
  Piece fire;
  // Seven stones, 51.4 degrees apart, close the circle; Sin and Cos take degrees here. The turn of
  // 33 degrees per stone shows a different side of the same shape.
  for (int i = 0; i < 7; ++i) {
    const Mesh stone =
        Lathe({{0.27f, -0.05f}, {0.2f, 0.17f}, {0, 0.22f}}, 4, 10.0f).Turn(0, i * 33.0f, 0);
    fire.Near(Mesh(stone)
                  .Move({Sin(i * 51.4f) * 0.7f, 0, Cos(i * 51.4f) * 0.7f})
                  .Tint(Color::Hex(0xA8A090)),
              kRock);
  }
  // The log leans past the centre, so its four copies cross near the top.
  fire.Near(Tube({{0, 0, 0.48f}, {0.05f, 0.45f, -0.08f}}, {0.07f}, 4, false)
                .Radial(4)
                .Tint(colors::kGrey),
            kBark);
  fire.Add(Flames(1.0f), kFlame).Fence(Cylinder(0.55f, 0.9f, 5));
  return fire.Light({kUp * 0.9f, kFirelight, 17.0f, 1.35f, kZero, 3.6f});
}

Piece Torch() {
  Piece torch;
  torch.Add(Tube({kDown * 0.4f, kUp * 1.9f, kUp * 2.15f}, {0.05f, 0.045f, 0.14f}, 4, false),
            kBamboo);
  // The flame starts 0.03 below the rim, so no gap shows above the cup.
  return torch.Add(Flames(0.45f).Move(kUp * 2.12f), kFlame)
      .Light({kUp * 2.4f, kFirelight, 12.0f, 1.0f, kZero, 1.8f});
}

Piece HangingLamp() {
  Piece lamp;
  // The origin is where the lamp hangs: the shade and the bulb are below it, and the shade's thin
  // neck runs up to 0.15 to meet the beam.
  lamp.Near(
      Lathe({{0, -0.22f}, {0.2f, -0.26f}, {0.02f, -0.12f}, {0, 0.15f}}, 5).Tint(paint::kGunmetal),
      kSteel);
  lamp.Near(Sphere(0.09f, 4, 2).Move(kDown * 0.3f).Tint(Color::Hex(0xFFE8B0)), kGlow);
  return lamp.Light({.position = kDown * 0.36f, .range = 10.0f, .intensity = 0.85f});
}

Piece LampPost() {
  Piece post;
  post.Solid(Post(kUp * 4.4f, 0.17f).Tint(paint::kDarkWood), kPlanks);
  post.Add(Beam({0, 4.2f, -0.2f}, {0, 4.2f, 1.3f}, 0.1f, 0.1f), kPlanks)
      .Near(Beam(kUp * 3.4f, {0, 4.2f, 0.8f}, 0.07f, 0.07f), kPlanks);
  post.Put(HangingLamp(), {0, 4.1f, 1.15f});
  // Put has just brought in the lamp's light, and it is the only one, so it has index 0. A light
  // added before it would be changed instead.
  post.lamps[0].range = 15.0f;
  post.lamps[0].intensity = 1.2f;
  return post;
}

Piece Floodlight(float height) {
  constexpr Color kWhiteLight = Color::Hex(0xFFF0CC);
  const Quat aim = Euler(32.0f, 0.0f, 0.0f);
  const Vec3 head{0.0f, height, 0.15f};
  Piece light;
  light.Solid(Post(kUp * height, 0.14f).Tint(paint::kZinc), kSteel);
  // The housing is turned about the origin and only then lifted to the head. The other way round,
  // the turn would swing it about the foot of the post.
  light.Add(Box({0.5f, 0.36f, 0.26f})
                .Move(kRight * 0.32f)
                .MirrorX()
                .Turn(aim)
                .Move(head)
                .Tint(paint::kGunmetal),
            kSteel);
  light.Add(
      Panel({0.42f, 0.28f}, {0.32f, 0, 0.14f}).MirrorX().Turn(aim).Move(head).Tint(kWhiteLight),
      kGlow);
  // The light starts 0.4 along the beam, which is about 0.21 down and 0.34 forward, so that it is
  // outside the housing.
  return light.Light(
      {head + aim * kForward * 0.4f, kWhiteLight, 28.0f, 1.3f, aim * kForward, 2.6f});
}

Piece CrateStack(int seed) {
  // An angle between -12 and 12 degrees, the same each time for a given seed.
  const auto askew = [&](int i) { return Hash(seed, i) * 24.0f - 12.0f; };
  Piece stack;
  stack.Put(Crate(Vec3(1.15f)), {-0.65f, 0, 0}, askew(0)).Put(Crate(), {0.62f, 0, 0.1f}, askew(1));
  // Odd seeds set a third crate on the large one, whose top is at 1.15. Even seeds set a case at
  // 1.0 on the other crate.
  if (seed % 2) return stack.Put(Crate(Vec3(0.85f)), {-0.55f, 1.15f, 0}, askew(2) * 2.0f);
  return stack.Put(Case({0.9f, 0.42f, 0.5f}, paint::kOlive, Sign::Bullets).NearOnly(),
                   {0.62f, 1.0f, 0.1f}, askew(2));
}

Piece DrumStack(int seed) {
  constexpr Color kColors[] = {paint::kOlive, paint::kBlue, paint::kKhaki, paint::kOlive};
  Piece stack;
  for (int i = 0; i < 3; ++i) {
    // The seed must not be negative, or the index would fall before the array. Seed 1 gives blue,
    // khaki and olive.
    stack.Put(Drum(kColors[(seed + i) % 4]), {Sin(i * 120.0f) * 0.39f, 0, Cos(i * 120.0f) * 0.39f},
              i * 40.0f);
  }
  return stack;
}

Piece Nest() {
  return Piece()
      .Put(Sandbags(2.6f), {0, 0, 1.0f})
      .Put(Sandbags(1.8f), {1.65f, 0, 0.25f}, 60.0f)
      .Put(Sandbags(1.8f), {-1.65f, 0, 0.25f}, -60.0f);
}

Piece MapTable() {
  Piece table;
  // The Block shape fills the space from the ground to the table top at 0.87, legs included. The
  // map lies 0.01 above that.
  table.Add(Slab({1.9f, 0.07f, 1.0f}).Move(kUp * 0.8f), kPlanks)
      .Block(Slab({1.9f, 0.87f, 1.0f}), kPlanks);
  table.Near(Beam({0.8f, 0, 0.42f}, {0.8f, 0.8f, -0.4f}, 0.07f, 0.07f).MirrorX().Radial(2),
             kPlanks);
  return table.Near(Showing(Sign::Map, Card({0.9f, 0.7f})).Turn(90, 8, 0).Move({-0.3f, 0.88f, 0}),
                    kSigns);
}

Piece Signpost(Sign sign, float height) {
  Piece post;
  // The post stands behind the board: its front meets the board's back at z = -0.025. The sign is
  // 0.02 in front of the board.
  post.Add(Post({0, height, -0.07f}, 0.09f).Add(Box({0.86f, 0.86f, 0.05f}).Move(kUp * height)),
           kPlanks);
  return post.Add(Decal(sign, {0.78f, 0.78f}, {0, height, 0.045f}), kSigns);
}

}  // namespace bake

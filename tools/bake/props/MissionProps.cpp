// The things that missions set out: hazards, goals, supplies and targets.
#include "bake/props/Props.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kLampRed = Color::Hex(0xFF3020);

void AddLamp(Model& model, Vec3 position, float radius) {
  model.AddNode("Lamp", position).Add(Sphere(radius, 6, 3).Tint(kLampRed), kGlow.material());
}

/// Makes a child "Piece<n>" that can fly off by itself, with its origin at its centre.
void AddFragment(Model& model, Piece piece, Vec3 position, Vec3 angles) {
  // The box is taken over the parts' own meshes, so the piece needs at least one part for its
  // centre to mean anything.
  Bounds box;
  for (const Piece::Part& part : piece.parts) {
    box.Include(part.mesh.bounds().min);
    box.Include(part.mesh.bounds().max);
  }
  const Quat rotation = Euler(angles);
  // The node count makes the number, so it stays unique within the model, but it follows the order
  // of the calls: a fragment added earlier shifts the numbers after it.
  Node& node = model.AddNode("Piece" + std::to_string(model.nodes.size()),
                             position + rotation * box.center());
  node.rotation = rotation;
  // Takes out the centre that the node's position put in, so the piece stands as if its own origin
  // were at `position`. A piece 0.5 high resting on its origin gets a node 0.25 up and a mesh
  // lowered by 0.25.
  piece.Transform(-box.center(), kNoRotation).AddTo(node);
}

Model Barrel() {
  constexpr float r = 0.29f;
  // Points are radius and height, from the middle of the floor round to the middle of the lid. The
  // lid lies at 0.87, 3 cm below the rim, and two ribs stand out by 2 cm.
  Mesh shell = Lathe({{0, 0},
                      {r, 0},
                      {r, 0.27f},
                      {r + 0.02f, 0.3f},
                      {r, 0.33f},
                      {r, 0.57f},
                      {r + 0.02f, 0.6f},
                      {r, 0.63f},
                      {r + 0.01f, 0.9f},
                      {r - 0.02f, 0.87f},
                      {0, 0.87f}},
                     8, 46.0f);
  // From afar the ribs and the bung are under a pixel; the rim keeps the outline.
  Mesh plain = Lathe({{0, 0}, {r, 0}, {r + 0.01f, 0.9f}, {0, 0.87f}}, 8, 46.0f);
  Piece drum = Piece().Near(shell.Tint(paint::kRed), kSteel).Far(plain.Tint(paint::kRed), kSteel);
  // With eight sides the flat faces lie at 0.29 * cos(22.5) = 0.268 from the axis, not 0.29, so
  // 0.274 puts the sign 6 mm in front. Four copies land on every second face; another number of
  // sides needs a new distance.
  drum.Add(Decal(Sign::Flame, {0.2f, 0.22f}, {0, 0.45f, 0.274f}).Radial(4), kSigns);
  // The band widens with the wall behind it and stays about 5 mm outside, so the two surfaces do
  // not flicker through each other.
  drum.Add(Lathe({{0.297f, 0.68f}, {0.301f, 0.78f}}, 8).Tint(Color::Hex(0xF0E8D0)), kSteel);
  return drum.Near(Cylinder(0.04f, 0.03f, 6).Move({0.15f, 0.87f, 0}).Tint(paint::kZinc), kSteel)
      .ToModel();
}

Model BarrelWreck() {
  Mesh shell =
      Lathe({{0, 0.02f}, {0.29f, 0.02f}, {0.33f, 0.3f}, {0.43f, 0.55f}}, 10).Warp([](Vec3 p) {
        // Moves just the top ring, at 0.55, up or down for a torn edge. The shift depends on the
        // angle alone, so vertices that share a corner move together and the wall does not split
        // there.
        return p.y > 0.5f ? p + kUp * (Hash(static_cast<int>(Yaw(p))) * 0.4f - 0.2f) : p;
      });
  return Piece().Add(shell.TwoSided(), kRust).ToModel();
}

Model GasCylinder() {
  Piece piece;
  piece.Add(Lathe({{0.16f, 0}, {0.18f, 0.05f}, {0.18f, 0.95f}, {0.13f, 1.08f}, {0.04f, 1.14f}}, 8)
                .Tint(Color::Hex(0xE8782C)),
            kSteel);
  // The valve is built from its own foot at zero, and the whole then goes up to 1.12, so that it
  // sinks 2 cm into the neck, which ends at 1.14.
  Mesh valve = Cylinder(0.04f, 0.12f, 5).Add(Cylinder(0.075f, 0.025f, 6).Move(kUp * 0.12f));
  piece.Add(valve.Add(Rod({0, 0.06f, 0}, {0.11f, 0.06f, 0}, 0.02f, 4))
                .Move(kUp * 1.12f)
                .Tint(paint::kZinc),
            kSteel);
  return piece.Add(Decal(Sign::Flame, {0.13f, 0.16f}, {0, 0.7f, 0.17f}).Radial(4), kSigns)
      .ToModel();
}

Model LandMine() {
  Piece piece;
  piece.Add(Lathe({{0.33f, 0}, {0.33f, 0.09f}, {0.27f, 0.14f}, {0.15f, 0.15f}}, 12, 35.0f)
                .Tint(paint::kOlive.Scaled(0.8f)),
            kSteel);
  piece.Add(Lathe({{0.335f, 0.04f}, {0.335f, 0.08f}}, 12).Tint(paint::kAmber), kSteel);
  Mesh plate = Cone(0.16f, 0.13f, 0.05f, 8)
                   .Move(kUp * 0.14f)
                   .Add(Box({0.04f, 0.04f, 0.15f}).Move({0, 0.135f, 0.23f}).Radial(6));
  Model model = piece.Add(plate.Tint(paint::kGunmetal), kSteel).ToModel();
  // The plate's top is at 0.19, so a lamp of radius 0.05 centred at 0.21 sits partly sunk in it.
  AddLamp(model, kUp * 0.21f, 0.05f);
  return model;
}

Model Bomb() {
  Piece piece;
  const Mesh stick = Rod({-0.27f, 0.06f, -0.12f}, {0.27f, 0.06f, -0.12f}, 0.062f, 6);
  // Three sticks side by side, then that row again 0.11 higher, make six. Their radius of 0.062 is
  // just over half the spacing of 0.12, so neighbours touch without a gap.
  piece.Add(Mesh(stick).Repeat(3, {0, 0, 0.12f}).Repeat(2, kUp * 0.11f).Tint(paint::kRed), kSteel);
  Mesh dark = Slab({0.06f, 0.24f, 0.38f}, 0.02f).Move({0.18f, 0, 0}).MirrorX();
  piece.Add(dark.Add(Slab({0.26f, 0.08f, 0.24f}, 0.012f).Move(kUp * 0.22f)).Tint(paint::kSoot),
            kSteel);
  // The slab beneath ends at 0.30, and the dial floats 3 mm above it to stay visible.
  piece.Add(Showing(Sign::Dials, Card({0.22f, 0.2f})).Turn(90, 180, 0).Move(kUp * 0.303f), kSigns);
  for (const float side : {-1.0f, 1.0f}) {
    const std::vector<Vec3> wire{{side * 0.12f, 0.27f, 0},
                                 {side * 0.26f, 0.34f, 0.05f},
                                 {side * 0.35f, 0.22f, 0.06f},
                                 {side * 0.27f, 0.16f, 0}};
    piece.Add(Tube(Spline(wire, 2), {0.009f}, 3).Tint(side < 0.0f ? paint::kAmber : paint::kBlue),
              kSteel);
  }
  Model model = piece.ToModel();
  AddLamp(model, {0.09f, 0.32f, -0.1f}, 0.028f);
  return model;
}

Model Package() {
  Piece piece;
  piece.Add(Slab({0.56f, 0.34f, 0.4f}, 0.04f).Tint(Color::Hex(0xE8BC6C)), kCanvas.Tiled(0.8f));
  // The straps are 1 cm larger than the parcel in height and depth, so they show on its faces. The
  // crossing strap is 0.352 high against 0.35, so the two do not share a surface where they cross.
  Mesh straps = Slab({0.05f, 0.35f, 0.41f}, 0.02f).Move({0.17f, 0, 0}).MirrorX();
  piece.Add(straps.Add(Slab({0.57f, 0.352f, 0.05f}, 0.02f)).Tint(Color::Hex(0x5A3E28)), kCanvas);
  return piece.Add(Decal(Sign::Paper, {0.2f, 0.2f}, {0, 0.17f, 0.203f}).Radial(2), kSigns)
      .ToModel();
}

Model Documents() {
  Piece piece;
  // Shifted by half its depth, the shell has its back edge on the x axis, so that the turn of the
  // second copy below swings it open like a lid about that edge.
  const Mesh half =
      Slab({0.56f, 0.06f, 0.4f}, 0.015f).Move({0, 0, 0.2f}).Tint(Color::Hex(0x7A5230));
  piece.Add(Mesh(half).Add(Mesh(half).Turn(-105, 0, 0).Move({0, 0.06f, 0.04f})).Move({0, 0, -0.2f}),
            kCanvas);
  piece.Add(Box({0.16f, 0.025f, 0.05f}).Move({0, 0.03f, 0.22f}).Tint(paint::kAmber), kCanvas);
  for (int i = 0; i < 3; ++i) {
    // The sheets fan out at 168, 181 and 194 degrees, each 4 mm above the one before, so that
    // overlapping paper does not flicker.
    piece.Add(Showing(Sign::Paper, Card({0.22f, 0.3f}))
                  .Turn(90, 168.0f + i * 13.0f, 0)
                  .Move({0.14f - i * 0.14f, 0.064f + i * 0.004f, 0.01f}),
              kSigns);
  }
  // The lid was turned by 105 degrees and so leans 15 past upright. The map gets the same lean and
  // the same hinge, 0.04 - 0.2 = -0.16 in z, and has to change with them.
  return piece
      .Add(Decal(Sign::Map, {0.48f, 0.32f}, {0, 0.21f, 0.005f})
               .Turn(-15, 0, 0)
               .Move({0, 0.06f, -0.16f}),
           kSigns)
      .ToModel();
}

Model Shipment() {
  Model model;
  for (const float x : {-0.65f, 0.65f}) {
    AddFragment(model, Pallet(), {x, 0, 0}, kZero);
    for (const float z : {-0.3f, 0.3f}) {
      AddFragment(model, Case({1.2f, 0.55f, 0.56f}, paint::kOlive, Sign::Bullets), {x, 0.15f, z},
                  kZero);
    }
  }
  // Heights are stacked by hand with 1 cm to spare: the cases below end at 0.15 + 0.55 = 0.70, and
  // the red case at 0.71 + 0.5 = 1.21 carries the last one at 1.22. A new size means new heights
  // for what lies on it.
  AddFragment(model, Crate(Vec3(0.95f)), {-0.62f, 0.71f, 0}, {0, 6, 0});
  AddFragment(model, Case({1.1f, 0.5f, 0.7f}, paint::kRed, Sign::Flame), {0.62f, 0.71f, 0},
              {0, -5, 0});
  AddFragment(model, Case({0.9f, 0.42f, 0.5f}, paint::kOlive, Sign::Grenade), {0.6f, 1.22f, 0},
              {0, 14, 0});
  return model;
}

/// About 8 m wide and 3 m high: fallen rock, shored with timber.
Model Blockage() {
  Model model;
  for (int i = 0; i < 9; ++i) {
    // Rocks 0 to 4 form the lower row, from x = -3.3 to 3.3, and 5 to 8 the upper one, from -2.325
    // to 2.325, so the upper rocks lie roughly over the gaps.
    const bool upper = i >= 5;
    const Vec3 at{upper ? (i - 6.5f) * 1.55f : (i - 2.0f) * 1.65f, upper ? 2.0f : 0.7f,
                  Hash(i) * 0.5f - 0.25f};
    const Mesh rock = Rock(Vec3(upper ? 1.9f : 2.3f), i).Tint(Color::Hex(0xBCAE98)).Mottle(0.06f);
    AddFragment(model, Piece().Add(rock, kRock), at, kZero);
  }
  for (const float side : {-1.0f, 1.0f}) {
    Piece beam = Piece().Add(Box({6.0f, 0.3f, 0.16f}), kPlanks);
    beam.Add(Decal(Sign::Warning, {0.7f, 0.7f}, {0, 0, 0.1f}).Radial(2), kSigns);
    // One beam in front and one behind, tilted opposite ways, so that they cross when seen from
    // either side.
    AddFragment(model, beam, {0, 1.4f, side * 1.3f}, {0, 0, side * 14.0f});
  }
  return model;
}

Model SupplyBox() {
  Piece box;
  // Dropping the faces that look up leaves an open box. Its inside then comes into view, which is
  // why the shell is drawn from both sides.
  const Mesh shell =
      Slab({1.2f, 0.5f, 0.66f}).Remove([](Vec3, Vec3 normal) { return normal.y > 0.9f; });
  box.Add(Mesh(shell).TwoSided().Tint(paint::kOlive), kSteel);
  // One post becomes four: mirrored to the other end, then both repeated by a half turn.
  box.Add(Slab({0.09f, 0.5f, 0.09f}).Move({0.57f, 0, 0.3f}).MirrorX().Radial(2).Tint(paint::kAmber),
          kSteel);
  box.Add(Slab({1.18f, 0.36f, 0.64f}).Tint(paint::kSoot), kSteel);
  box.Add(Slab({0.2f, 0.1f, 0.4f}, 0.02f)
              .Move({-0.39f, 0.36f, 0})
              .Repeat(4, {0.26f, 0, 0})
              .Tint(paint::kKhaki),
          kSteel);
  Model model =
      box.Add(Decal(Sign::Bullets, {0.36f, 0.36f}, {0, 0.26f, 0.336f}).Radial(2), kSigns).ToModel();
  Piece lid =
      Piece().Add(Slab({1.26f, 0.12f, 0.72f}, 0.03f).Tint(paint::kOlive.Scaled(1.1f)), kSteel);
  lid.Add(Slab({0.1f, 0.135f, 0.74f}).Move({0.36f, 0, 0}).MirrorX().Tint(paint::kAmber), kSteel);
  // The node lies on the box's upper back edge and the mesh is moved forward by the same 0.33, so
  // turning the node opens the lid about that edge. The two values must stay opposite.
  lid.Transform({0, 0, 0.33f}, kNoRotation).AddTo(model.AddNode("Lid", {0, 0.5f, -0.33f}));
  return model;
}

Model SmallCase(Color color, Sign sign) {
  Piece piece = Case({0.62f, 0.38f, 0.36f}, color, sign);
  piece.Add(Showing(sign, Card({0.28f, 0.28f})).Turn(90, 0, 0).Move(kUp * 0.385f), kSigns);
  return piece.ToModel();
}

Model MountedGun() {
  Piece stand;
  Mesh legs = Beam({0, 0.6f, 0}, {0, 0, -0.6f}, 0.05f, 0.05f).Radial(3);
  Model model =
      stand.Add(legs.Add(Cylinder(0.05f, 0.6f, 6).Move(kUp * 0.5f)).Tint(paint::kOlive), kSteel)
          .ToModel();
  Mesh steel = Box({0.14f, 0.18f, 0.6f}, 0.015f).Add(Rod({0, 0, 0.3f}, {0, 0, 0.65f}, 0.045f));
  steel.Add(Tube({{0, 0, 0.65f}, {0, 0, 1.1f}, {0, 0, 1.2f}}, {0.022f, 0.022f, 0.04f}));
  steel.Add(Box({0.03f, 0.16f, 0.04f}).Move({0.07f, 0, -0.36f}).MirrorX());
  Mesh painted = Extrude(
      {{0.06f, -0.25f}, {0.42f, -0.25f}, {0.42f, 0.15f}, {0.3f, 0.28f}, {0.06f, 0.28f}}, 0.02f);
  // The calls change the mesh in turn: the shield is angled, moved and mirrored into a pair, and
  // the box is added after that, so it stays on one side.
  painted.Turn(0, 14, 0)
      .Move({0, 0, 0.36f})
      .MirrorX()
      .Add(Box({0.22f, 0.18f, 0.12f}).Move({-0.19f, -0.05f, 0.08f}));
  Piece()
      .Add(steel.Tint(paint::kGunmetal), kSteel)
      .Add(painted.Tint(paint::kOlive), kSteel)
      .AddTo(model.AddNode("Pivot", kUp * 1.18f));
  // The gun is modelled around its pivot at the origin, so this is simply the end of the barrel
  // above. As a child of the pivot, the muzzle follows when the gun is aimed.
  model.AddNode("Muzzle", {0, 0, 1.2f}, "Pivot");
  return model;
}

Model Target() {
  Mesh base = Slab({0.7f, 0.08f, 0.4f}, 0.02f).Add(Rod({-0.3f, 0.08f, 0}, {0.3f, 0.08f, 0}, 0.05f));
  Model model = Piece().Add(base.Tint(paint::kGunmetal), kSteel).ToModel();
  const std::vector<Vec2> outline{
      {-0.24f, 0.62f}, {0.24f, 0.62f},  {0.33f, 0.95f},  {0.33f, 1.38f},
      {0.24f, 1.47f},  {0.09f, 1.5f},   {0.14f, 1.6f},   {0.14f, 1.72f},
      {0.07f, 1.8f},   {-0.07f, 1.8f},  {-0.14f, 1.72f}, {-0.14f, 1.6f},
      {-0.09f, 1.5f},  {-0.24f, 1.47f}, {-0.33f, 1.38f}, {-0.33f, 0.95f}};
  // The bevel catches the light from near by; from afar only the outline shows.
  const Color orange = Color::Hex(0xF47A32);
  Piece board = Piece()
                    .Near(Extrude(outline, 0.04f, 0.008f).Tint(orange), kSteel)
                    .Far(Extrude(outline, 0.04f).Tint(orange), kSteel);
  board.Add(Slab({0.06f, 0.66f, 0.03f}).Move({0.15f, 0, 0}).MirrorX(), kPlanks);
  // The board is 4 cm thick, so 0.026 is 6 mm in front of its face; the half turn repeats both
  // targets on the back.
  board.Add(Decal(Sign::Target, {0.52f, 0.52f}, {0, 1.14f, 0.026f})
                .Add(Decal(Sign::Target, {0.19f, 0.19f}, {0, 1.66f, 0.026f}))
                .Radial(2),
            kSigns);
  board.AddTo(model, "Board");
  // At the centre of the smaller target, and a child of the board, so that it moves when the board
  // does.
  model.AddNode("Head", kUp * 1.66f, "Board");
  return model;
}

const Recipe kMissionProps("Props/MissionProps", [] {
  std::pair<std::string, Model> models[] = {
      {"Barrel", Barrel()},
      {"BarrelWreck", BarrelWreck()},
      {"GasCylinder", GasCylinder()},
      {"LandMine", LandMine()},
      {"Bomb", Bomb()},
      {"Package", Package()},
      {"Documents", Documents()},
      {"Shipment", Shipment()},
      {"Blockage", Blockage()},
      {"SupplyBox", SupplyBox()},
      {"AmmoBox", SmallCase(paint::kOlive, Sign::Bullets)},
      {"GrenadeBox", SmallCase(paint::kKhaki, Sign::Grenade)},
      {"MedicalBox", SmallCase(Color::Hex(0xF0F0E8), Sign::Medical)},
      {"MountedGun", MountedGun()},
      {"Target", Target()},
      {"Sandbags", Sandbags(2.4f).ToModel()},
      {"Crate", Crate().ToModel()},
      {"Generator", Generator().ToModel()},
      {"RadioSet", RadioSet().ToModel()},
      {"FuelTank", FuelTank().ToModel()},
      {"Barricade", Barricade().ToModel()}};
  // Occlusion is baked before the save so that it is part of the stored model. The names in the
  // list become the file names.
  for (auto& [name, model] : models) model.BakeOcclusion(0.3f, 0.45f).Save("Props/" + name);
});

}  // namespace
}  // namespace bake

/*
 * Models three vehicles and turns each into a drivable model, a parked prop and a burnt-out wreck.
 * Build picks the function that fills a Chassis with a body lacking wheels, plus the measurements
 * that the later steps need. ForEachWheel then hands out the four wheels, and its callers decide
 * what becomes of them: SaveVehicle hangs them on nodes of their own, Parked merges them into the
 * body, and Wreck swaps them for bare rims. Since all three start from a fresh Chassis, a change
 * to a body shows up in every form.
 */
#include "bake/props/Props.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kGlass = Color::Hex(0x38505C);
constexpr Color kHeadlamp = Color::Hex(0xFFF0C0);
constexpr Color kSeat = Color::Hex(0x5A4632);

// The builders fill this by position, so the order of the fields must match their braces. The body
// starts empty there and is added to afterwards.
struct Chassis {
  Piece body;
  Color paint;
  // Equal to the y of both hubs in all three builders, which sets the tyres down on y = 0.
  float wheelRadius;
  Vec3 frontHub;  ///< The right-hand ones.
  Vec3 rearHub;
  // Full width, height and length. Parked uses it as the collider, and the bumper, tail lamps and
  // distant shape take their width from it.
  Vec3 size;
  std::vector<Vec2> outline;  ///< From the side, as (z, y): all that is left of it from afar.
};

/// Its axle lies along x, with the hub cap towards +x.
Mesh Wheel(float r, Color paint) {
  // Half the tyre's width. For a radius of 0.42 it is about 0.15.
  const float w = r * 0.36f;
  Mesh wheel = Lathe(
      {{0, -w}, {r * 0.86f, -w}, {r, -w * 0.55f}, {r, w * 0.55f}, {r * 0.86f, w}, {r * 0.56f, w}},
      10, 30.0f);
  wheel.Tint(paint::kSoot.Scaled(1.2f));
  // The hub starts at the very point where the tyre's profile ends, (0.56 r, w), so no gap opens
  // between them. It is added after the tyre has been tinted, which lets each keep its own colour.
  // The cap peaks at 1.05 w, just outside the tyre.
  wheel.Add(Lathe({{r * 0.56f, w}, {r * 0.42f, w * 0.4f}, {0, w * 1.05f}}, 10, 20.0f).Tint(paint));
  return wheel.Turn(0, 0, -90).ProjectUv(kSteel.tileSize);
}

/// A mudguard over a right-hand wheel.
Mesh Arch(Vec3 hub, float r, float width) {
  // Inner and outer reach above the hub: 0.08 of clearance over the tyre, then 0.06 of metal. A
  // radius of 0.42 gives 0.50 and 0.56. The outline runs over the top on the outside and comes
  // back along the inside, all relative to the hub until Move.
  const float a = r + 0.08f, b = r + 0.14f;
  return ExtrudeSide({{-b - 0.06f, 0.05f},
                      {-b * 0.62f, b},
                      {b * 0.62f, b},
                      {b + 0.06f, 0.1f},
                      {a + 0.05f, 0.1f},
                      {a * 0.6f, a},
                      {-a * 0.6f, a},
                      {-a - 0.05f, 0.05f}},
                     width)
      .Move(hub);
}

/// Grille, bumper and lamps, on a nose at `z`; and the lamps at the tail.
void AddEnds(Chassis& car, float y, float z, float halfWidth, float tail) {
  // Four bars climb from y - 0.14 to y + 0.145, so `y` is roughly the middle of the grille.
  Mesh dark = Box({0.66f, 0.06f, 0.04f}).Move({0, y - 0.14f, z}).Repeat(4, kUp * 0.095f);
  dark.Add(Box({car.size.x, 0.15f, 0.16f}, 0.03f).Move({0, y - 0.36f, z + 0.12f}));
  // This block fills the underside from tail to nose and keeps daylight from showing through
  // beneath the body.
  dark.Add(
      BoxBetween({-0.55f, car.wheelRadius - 0.08f, tail - 0.06f}, {0.55f, y - 0.3f, z + 0.05f}));
  car.body.Add(dark.Tint(paint::kSoot.Scaled(1.3f)), kSteel);
  const Vec3 lamp{halfWidth, y + 0.04f, z};
  // Lamps carry the glowing finish here; Parked later searches for that finish to put them out.
  car.body.Near(
      Rod(lamp - kForward * 0.05f, lamp + kForward * 0.04f, 0.1f, 7).MirrorX().Tint(kHeadlamp),
      kGlow);
  car.body.Near(Box({0.14f, 0.1f, 0.04f})
                    .Move({car.size.x * 0.38f, y - 0.08f, tail - 0.01f})
                    .MirrorX()
                    .Tint(paint::kRed),
                kGlow);
}

/// An open load bed with its floor at `from.y`, between two corners of the right-hand side.
Mesh Bed(Vec3 from, Vec3 to) {
  // Only the side wall is mirrored. The floor and tailboard already span both sides, so they are
  // added afterwards. The walls are 0.08 thick, measured inwards from `from.x`, so `to.x` has to
  // equal `from.x`, as it does for both callers.
  Mesh bed = BoxBetween({from.x - 0.08f, from.y, from.z}, to).MirrorX();
  bed.Add(BoxBetween({-from.x, from.y - 0.22f, from.z}, {from.x, from.y, to.z}));
  return bed.Add(
      BoxBetween({0.08f - from.x, from.y, from.z}, {from.x - 0.08f, to.y - 0.02f, from.z + 0.08f}));
}

/// Windows all round a cab, whose windscreen runs from `foot` to `head`, given as (z, y).
Mesh Windows(float halfWidth, float back, Vec2 foot, Vec2 head) {
  // The side glass floats 0.006 outside the cab wall to stay clear of the paint, and `in` leaves
  // 0.13 for the corner pillars. In `foot` and `head`, x holds the z coordinate.
  const float x = halfWidth + 0.006f, in = halfWidth - 0.13f;
  Mesh glass;
  glass.AddQuad({x, head.y, back + 0.14f}, {x, head.y, head.x - 0.14f}, {x, foot.y, foot.x - 0.16f},
                {x, foot.y, back + 0.14f});
  // Stopping at x = 0.03 leaves a post 0.06 wide down the middle once the half is mirrored.
  glass.AddQuad({in, head.y, head.x + 0.012f}, {0.03f, head.y, head.x + 0.012f},
                {0.03f, foot.y, foot.x + 0.012f}, {in, foot.y, foot.x + 0.012f});
  // This pane starts at x = 0, so its mirrored half joins it without a post. Its corners run the
  // opposite way across x from the windscreen's, which makes it face backwards.
  glass.AddQuad({0, head.y, back - 0.006f}, {in - 0.1f, head.y, back - 0.006f},
                {in - 0.1f, foot.y + 0.08f, back - 0.006f}, {0, foot.y + 0.08f, back - 0.006f});
  // Upper corners come out bright and lower ones dark, giving a gradient like reflected sky. The
  // rear pane's sill is at foot.y + 0.08, still under the 0.1 threshold, so it counts as a lower
  // corner.
  return glass.MirrorX().Paint(
      [&](const Vertex& v) { return kGlass.Scaled(v.position.y > foot.y + 0.1f ? 2.0f : 0.8f); });
}

Chassis Jeep() {
  Chassis car{{},
              paint::kOlive,
              0.42f,
              {0.8f, 0.42f, 1.25f},
              {0.8f, 0.42f, -1.15f},
              {1.85f, 1.25f, 4.0f},
              {{-1.9f, 0.4f}, {1.85f, 0.4f}, {1.85f, 1.14f}, {-1.9f, 1.25f}}};
  Mesh shell =
      ExtrudeSide({{0.55f, 0.55f}, {1.85f, 0.55f}, {1.85f, 1.14f}, {0.55f, 1.24f}}, 1.3f, 0.06f);
  // One side panel seen in profile as (z, y). It dips to 0.86 for the way in, and the notch up to
  // 0.92 clears the rear tyre, whose top is at 0.84.
  shell.Add(ExtrudeSide({{-1.9f, 0.62f},
                         {-1.9f, 1.2f},
                         {-0.45f, 1.2f},
                         {-0.25f, 0.86f},
                         {0.3f, 0.86f},
                         {0.5f, 1.22f},
                         {0.66f, 1.22f},
                         {0.66f, 0.5f},
                         {-0.6f, 0.5f},
                         {-0.82f, 0.92f},
                         {-1.48f, 0.92f},
                         {-1.68f, 0.62f}},
                        0.08f)
                .Move({0.78f, 0, 0})
                .MirrorX());
  shell.Add(BoxBetween({-0.74f, 0.52f, -1.88f}, {0.74f, 0.7f, 0.6f}));
  shell.Add(BoxBetween({-0.74f, 0.62f, -1.9f}, {0.74f, 1.18f, -1.82f}));
  shell.Add(BoxBetween({-0.75f, 0.7f, 0.5f}, {0.75f, 1.25f, 0.65f}));
  // Both arches are for the right-hand side, so they are joined first and mirrored together.
  shell.Add(Arch(car.frontHub, 0.42f, 0.36f).Add(Arch(car.rearHub, 0.42f, 0.34f)).MirrorX());
  car.body.Add(shell.Tint(car.paint), kSteel);
  Mesh frame =
      Tube({{-0.74f, 1.2f, 0.6f}, {-0.7f, 1.72f, 0.45f}, {0.7f, 1.72f, 0.45f}, {0.74f, 1.2f, 0.6f}},
           {0.04f}, 4, false);
  car.body.Add(frame.Add(Beam({0, 1.22f, 0.6f}, {0, 1.72f, 0.45f}, 0.04f, 0.04f))
                   .Tint(car.paint.Scaled(0.85f)),
               kSteel);
  const Mesh seat = ExtrudeSide(
      {{0.2f, 0.7f}, {0.2f, 0.94f}, {-0.24f, 0.9f}, {-0.34f, 1.4f}, {-0.46f, 1.38f}, {-0.4f, 0.7f}},
      0.52f, 0.03f);
  car.body.Near(Mesh(seat).Move({0.37f, 0, 0}).MirrorX().Tint(kSeat), kSteel);
  Mesh steering = Lathe({{0.15f, 0}, {0.19f, 0}, {0.17f, 0.035f}, {0.15f, 0}}, 8)
                      .Add(Box({0.32f, 0.02f, 0.04f}));
  // The column is added while the wheel still lies flat about the origin, so one turn tilts both
  // to the same angle.
  steering.Add(Rod(kZero, kDown * 0.3f, 0.02f, 3)).Turn(-55, 0, 0).Move({-0.37f, 1.26f, 0.28f});
  car.body.Near(steering.Tint(paint::kSoot), kSteel);
  // The spare is turned until its axle points along z. Its half width of 0.137 brings the inner
  // face to about z = -1.903, flat against the tailboard at -1.9.
  car.body.Near(Wheel(0.38f, car.paint).Turn(0, 90, 0).Move({0.25f, 1.0f, -2.04f}), kSteel);
  car.body.Near(Slab({0.32f, 0.44f, 0.16f}, 0.03f).Move({-0.4f, 0.72f, -1.99f}).Tint(paint::kKhaki),
                kSteel);
  // The strip follows the slope of the bonnet, about 0.01 above it at both ends.
  car.body.Near(Beam({0, 1.245f, 0.68f}, {0, 1.155f, 1.78f}, 0.26f, 0.012f).Tint(paint::kKhaki),
                kSteel);
  car.body.Near(Decal(Sign::Dials, {0.34f, 0.24f}, {0.05f, 1.1f, 0.49f}, 180), kSigns);
  AddEnds(car, 0.9f, 1.85f, 0.48f, -1.9f);
  // Driver and passengers are placed at y = 0.7, the top of the floor box. The other two vehicles
  // set Seat and GunMount at the floor height given to Bed, so these must move together with it.
  car.body.Mark("Driver", {-0.37f, 0.7f, 0})
      .Mark("Seat", {0, 0.7f, -1.0f})
      .Mark("GunMount", {0, 0.7f, -1.3f});
  return car;
}

Chassis Pickup() {
  Chassis car{{},
              Color::Hex(0xD6C7A0),
              0.42f,
              {0.82f, 0.42f, 1.5f},
              {0.82f, 0.42f, -1.4f},
              {1.9f, 1.3f, 4.8f},
              {{-2.35f, 0.5f},
               {2.3f, 0.5f},
               {2.3f, 1.15f},
               {1.1f, 1.28f},
               {0.7f, 1.88f},
               {-0.35f, 1.88f},
               {-0.35f, 1.3f},
               {-2.35f, 1.3f}}};
  // The notch between z 0.92 and 2.05 makes room for the front wheel, leaving 0.09 above the tyre.
  // The width of 1.76 is twice the 0.88 passed to Bed and Windows.
  Mesh shell = ExtrudeSide({{-0.35f, 0.5f},
                            {0.92f, 0.5f},
                            {1.18f, 0.93f},
                            {1.82f, 0.93f},
                            {2.05f, 0.58f},
                            {2.3f, 0.58f},
                            {2.3f, 1.12f},
                            {2.1f, 1.2f},
                            {1.1f, 1.28f},
                            {0.7f, 1.88f},
                            {-0.35f, 1.88f}},
                           1.76f, 0.05f);
  shell.Add(Bed({0.88f, 0.92f, -2.35f}, {0.88f, 1.32f, -0.4f}));
  car.body.Add(shell.Tint(car.paint), kSteel);
  // Both points must lie on the sloping front edge of the cab, from (1.1, 1.28) to (0.7, 1.88). At
  // y = 1.34 that edge is at z = 1.06, and at 1.79 it is at 0.76. Points off the line would sink
  // the glass into the cab or leave it hanging in front.
  car.body.Add(Windows(0.88f, -0.35f, {1.06f, 1.34f}, {0.76f, 1.79f}), kSteel);
  Mesh trim = Arch(car.frontHub + kRight * 0.04f, 0.42f, 0.22f)
                  .Add(Arch(car.rearHub + kRight * 0.04f, 0.42f, 0.22f));
  trim.Add(Box({0.18f, 0.16f, 0.05f}).Move({0.98f, 1.42f, 0.92f}))
      .Add(Box({0.03f, 0.04f, 0.16f}).Move({0.89f, 1.22f, -0.05f}));
  // Both tubes are half hoops that stop at x = 0, and the mirroring below completes them.
  trim.Add(
      Tube({{0.8f, 1.3f, -0.55f}, {0.7f, 1.98f, -0.5f}, {0, 1.98f, -0.5f}}, {0.04f}, 4, false));
  trim.Add(
      Tube({{0.4f, 0.55f, 2.5f}, {0.4f, 1.15f, 2.46f}, {0, 1.15f, 2.46f}}, {0.035f}, 4, false));
  car.body.Near(trim.MirrorX().Tint(paint::kSoot.Scaled(1.4f)), kSteel);
  // The boxes straddle the body side at 0.88 and show 0.01 of their thickness.
  Mesh stripe = BoxBetween({0.87f, 1.04f, -2.3f}, {0.89f, 1.16f, -0.42f})
                    .Add(BoxBetween({0.87f, 1.0f, -0.28f}, {0.89f, 1.12f, 2.2f}));
  car.body.Near(stripe.MirrorX().Tint(Color::Hex(0xA8442C)), kSteel);
  AddEnds(car, 0.9f, 2.3f, 0.64f, -2.35f);
  car.body.Mark("Driver", {-0.4f, 0.7f, 0.2f})
      .Mark("Seat", {0, 0.92f, -1.3f})
      .Mark("GunMount", {0, 0.92f, -1.7f});
  return car;
}

Chassis Truck() {
  Chassis car{{},
              Color::Hex(0x66735A),
              0.55f,
              {0.98f, 0.55f, 2.1f},
              {0.98f, 0.55f, -1.8f},
              {2.3f, 1.9f, 6.2f},
              {{-3.1f, 0.8f},
               {2.95f, 0.8f},
               {2.95f, 1.62f},
               {1.6f, 1.8f},
               {1.42f, 2.5f},
               {0.25f, 2.55f},
               {0.25f, 1.8f},
               {-3.1f, 1.8f}}};
  Mesh shell = ExtrudeSide(
      {{0.25f, 0.85f}, {1.6f, 0.85f}, {1.6f, 1.8f}, {1.42f, 2.5f}, {0.25f, 2.55f}}, 2.1f, 0.07f);
  // The bonnet starts at z = 1.55, a little behind the cab's front at 1.6, so the two shapes
  // interlock without a seam.
  shell.Add(
      ExtrudeSide({{1.55f, 0.85f}, {2.95f, 0.85f}, {2.95f, 1.62f}, {1.55f, 1.78f}}, 1.45f, 0.1f));
  shell.Add(Arch(car.frontHub - kRight * 0.05f, 0.55f, 0.5f).MirrorX());
  shell.Add(Bed({1.12f, 1.36f, -3.1f}, {1.12f, 1.62f, 0.12f}));
  car.body.Add(shell.Tint(car.paint), kSteel);
  car.body.Add(Windows(1.05f, 0.25f, {1.58f, 1.88f}, {1.45f, 2.38f}), kSteel);
  // These boards use the plank finish instead of painted steel, so Wreck, which filters by
  // texture, can tell them from the body.
  car.body.Add(BoxBetween({1.05f, 1.72f, -3.1f}, {1.1f, 1.9f, 0.12f}).MirrorX(), kPlanks);
  Mesh dark = Slab({0.06f, 0.75f, 0.08f}).Move({1.14f, 1.2f, -3.0f}).Repeat(4, {0, 0, 1.0f});
  dark.Add(Rod({0.85f, 0.8f, -0.7f}, {0.85f, 0.8f, 0.2f}, 0.26f, 7))
      .Add(Box({0.3f, 0.05f, 0.8f}).Move({1.02f, 0.66f, 0.85f}));
  dark.Add(Box({0.16f, 0.3f, 0.05f}).Move({1.18f, 2.1f, 1.5f}))
      .Add(Box({0.42f, 0.7f, 0.03f}).Move({0.95f, 0.8f, -2.52f}));
  // The upright pipe is added after the mirroring because there is only one, on the right.
  dark.MirrorX().Add(Rod({0.95f, 1.2f, 1.68f}, {0.95f, 2.7f, 1.62f}, 0.055f, 5));
  car.body.Near(dark.Tint(paint::kGunmetal), kSteel);
  car.body.Add(BoxBetween({-0.5f, 0.8f, -2.9f}, {0.5f, 1.16f, 0.3f}).Tint(paint::kSoot), kSteel);
  car.body.Near(Rod({-0.9f, 2.66f, 0.6f}, {0.9f, 2.66f, 0.6f}, 0.16f, 6).Tint(paint::kKhaki),
                kSteel);
  AddEnds(car, 1.24f, 2.95f, 0.52f, -3.1f);
  car.body.Mark("Driver", {-0.5f, 1.2f, 0.8f})
      .Mark("Seat", {0, 1.36f, -1.2f})
      .Mark("GunMount", {0, 1.36f, -1.6f});
  return car;
}

Chassis Build(Vehicle vehicle) {
  // Anything other than Jeep or Pickup yields the truck, so a new enumerator needs its own case
  // here.
  return vehicle == Vehicle::Jeep ? Jeep() : (vehicle == Vehicle::Pickup ? Pickup() : Truck());
}

/// Calls `use` with each wheel's node name, mesh and hub.
void ForEachWheel(const Chassis& car, const std::function<void(std::string, Mesh, Vec3)>& use) {
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 mirror{side, 1.0f, 1.0f};
    // Wheel puts the hub cap towards +x. Scaling x by -1 for the left side turns the cap outwards
    // there too, and the same factor carries the hub across.
    const Mesh wheel = Wheel(car.wheelRadius, car.paint).Scale(mirror);
    use(side < 0.0f ? "WheelFL" : "WheelFR", wheel, car.frontHub * mirror);
    use(side < 0.0f ? "WheelRL" : "WheelRR", wheel, car.rearHub * mirror);
  }
}

void SaveVehicle(Vehicle vehicle, const std::string& path) {
  const Chassis car = Build(vehicle);
  Model model = car.body.ToModel();
  // Baked before the wheels join the model, so they leave no fixed shadow on the body.
  model.BakeOcclusion(0.6f, 0.55f);
  ForEachWheel(car, [&](std::string name, const Mesh& wheel, Vec3 hub) {
    // The mesh stays centred on the node's origin and the node sits at the hub, so turning the
    // node spins the wheel about its axle.
    model.AddNode(std::move(name), hub).Add(wheel, kSteel.material());
  });
  model.Save(path);
  Wreck(vehicle).ToModel().BakeOcclusion(0.6f, 0.55f).Save(path + "Wreck");
}

const Recipe kJeep("Props/Jeep", [] { SaveVehicle(Vehicle::Jeep, "Props/Jeep"); });
const Recipe kPickup("Props/Pickup", [] { SaveVehicle(Vehicle::Pickup, "Props/Pickup"); });
const Recipe kTruck("Props/Truck", [] { SaveVehicle(Vehicle::Truck, "Props/Truck"); });

}  // namespace

Piece Parked(Vehicle vehicle) {
  Chassis car = Build(vehicle);
  // NearOnly comes first so that it applies to the detailed body and not to the plain outline
  // added next, which takes over at a distance.
  car.body.NearOnly().Far(Bottomless(ExtrudeSide(car.outline, car.size.x - 0.15f)).Tint(car.paint),
                          kSteel);
  ForEachWheel(car, [&](const std::string&, Mesh wheel, Vec3 hub) {
    // A Piece has no wheel nodes, so the hub offset goes into the mesh itself. The callback takes
    // its mesh by value and can move it freely.
    car.body.Near(wheel.Move(hub), kSteel);
    car.body.Far(
        Rod(hub - kRight * 0.14f, hub + kRight * 0.14f, car.wheelRadius, 5).Tint(paint::kSoot),
        kSteel);
  });
  for (Piece::Part& part : car.body.parts) {
    // A parked vehicle has its lamps off. Their tint stays, as only the finish is replaced.
    if (part.finish.glows) part.finish = kSteel;
  }
  // Nobody boards scenery, so the seat and driver markers are not passed on to whatever the piece
  // is placed in.
  car.body.markers.clear();
  return car.body.Block(Slab(car.size), kSteel);
}

Piece Wreck(Vehicle vehicle) {
  const Chassis car = Build(vehicle);
  Piece wreck;
  // Taken by value, since the mesh is about to be dented and repainted while the chassis is const.
  for (Piece::Part part : car.body.parts) {
    if (part.finish.texture != kSteel.texture) continue;
    // The old vertex colour decides the new shade. Blue well above red marks the window glass,
    // which goes nearly black. Other paint keeps a grey based on its red: 0.3 becomes 0.56, 0.15
    // is held at the floor of 0.3, and 0.5 or more gives full white, leaving the rust texture as
    // it is.
    part.mesh.Roughen(0.09f, 0.9f).Paint([](const Vertex& v) {
      return colors::kWhite.Scaled(
          v.color.b > v.color.r * 1.3f ? 0.15f : Clamp(v.color.r * 2.2f - 0.1f, 0.3f, 1.0f));
    });
    wreck.Near(part.mesh, kRust);
  }
  ForEachWheel(car, [&](const std::string& name, const Mesh&, Vec3 hub) {
    // One wheel is missing altogether, which suits the list given to the hull below.
    if (name == "WheelFL") return;
    wreck.Near(Rod(hub - kRight * 0.1f, hub + kRight * 0.1f, car.wheelRadius * 0.62f, 7), kRust);
  });
  wreck.Far(Bottomless(ExtrudeSide(car.outline, car.size.x - 0.15f)), kRust);
  // Bare rims of 0.62 radius end 0.38 above the ground, so sinking by 0.55 buries them by 0.17 of
  // a radius. This must follow all the drawn parts, and it precedes Block, so the collider stays
  // level.
  wreck.Transform(kDown * car.wheelRadius * 0.55f, Euler(3.0f, 0.0f, 4.0f));
  return wreck.Block(Slab(car.size - kUp * 0.2f), kRust);
}

}  // namespace bake

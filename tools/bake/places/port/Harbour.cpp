/*
 * Makes the large pieces a port is put together from, each in its own coordinates and ready to be
 * placed. A piece gathers meshes under different forms: some are only seen, some are solid, and
 * the fine trim goes in as Near. Bigger pieces reuse smaller ones, so a ship carries stacks and a
 * stack holds containers. Nothing is shared between calls, and all variety comes from the seeds
 * passed in, so the same arguments give the same piece.
 */
#include "bake/places/port/Harbour.h"

#include "bake/places/scenery/Camp.h"

namespace bake {
namespace {

using namespace finish;

constexpr Color kContainerColors[] = {Color::Hex(0xC8583C), Color::Hex(0x4884A8),
                                      Color::Hex(0xE0A844), Color::Hex(0x54987C),
                                      Color::Hex(0xD4D4CC), Color::Hex(0x9C5040)};
constexpr Color kSodium = Color::Hex(0xFFA844);
constexpr Finish kPlate = kSteel.Tiled(3.0f);

/// The hull's outline at one height, `fullness` of its greatest width.
std::vector<Vec3> Waterline(float y, float fullness, float rake) {
  std::vector<Vec3> line;
  for (const Vec2& p :
       std::vector<Vec2>{{-34, 4}, {-29, 6.5f}, {18, 6.5f}, {27, 4.2f}, {33, 0.1f}}) {
    // Only points beyond x = 20 are raked, forwards by `rake` and up by half of it. At the deck,
    // with a rake of 3, the bow's tip moves from x = 33 to 36 and from y = 6 to 7.5.
    const Vec3 point{p.x + (p.x > 20.0f ? rake : 0.0f), y + (p.x > 20.0f ? rake * 0.5f : 0.0f),
                     p.y * fullness};
    line.push_back(point);
    // The mirrored point goes in at the front, so the line runs from the bow round the stern and
    // back to the bow. Every height gets the same ten points, which lets Loft join them one to
    // one.
    line.insert(line.begin(), point * Vec3(1, 1, -1));
  }
  return line;
}

}  // namespace

Piece Container(int seed) {
  const Vec3 size = kContainerSize;
  // Relies on Hash staying below 1: times the six colours and cut to a whole number, it gives 0 to
  // 5.
  const Color color =
      kContainerColors[static_cast<int>(Hash(seed, 4) * std::size(kContainerColors))];
  Piece box;
  // The box that is seen is 0.04 m smaller on each side than the one that blocks, which leaves
  // room for the frame between them.
  box.Add(Bottomless(Slab(size - Vec3(0.08f, 0.02f, 0.08f))).Tint(color), kCorrugated)
      .Block(Slab(size), kCorrugated);
  Mesh frame = Panel({0.18f, size.y}, {size.x * 0.5f - 0.1f, size.y * 0.5f, size.z * 0.5f - 0.02f})
                   .MirrorX();
  frame.Add(Panel({size.x - 0.38f, 0.16f}, {0, 0.08f, size.z * 0.5f - 0.02f})
                .Repeat(2, kUp * (size.y - 0.17f)));
  box.Near(frame.Radial(2).Tint(color.Scaled(0.72f)), kSteel);
  // The bars are laid out facing z, half the container's length away, and then turned onto the
  // end. Only one end gets them, so a container has a front and a back.
  const Mesh bars = Panel({0.05f, size.y - 0.2f}, {-0.75f, size.y * 0.5f, size.x * 0.5f})
                        .Repeat(4, kRight * 0.5f);
  return box.Near(Mesh(bars).Turn(0, 90, 0).Tint(paint::kZinc), kSteel);
}

Piece ContainerStack(const std::vector<int>& heights, int seed) {
  Piece stack;
  const int piles = static_cast<int>(heights.size());
  for (int pile = 0; pile < piles; ++pile) {
    for (int level = 0; level < heights[pile]; ++level) {
      // Gives each container its own seed as long as a pile has at most five levels. With seed 1,
      // pile 2 and level 1 it is 42.
      const int own = seed * 31 + pile * 5 + level;
      // The piles are centred on the origin: four of them stand at -1.5, -0.5, 0.5 and 1.5 widths.
      // Each container is also shifted by up to 0.2 m along its length.
      const Vec3 at{Hash(own) * 0.4f - 0.2f, level * kContainerSize.y,
                    (pile - (piles - 1) * 0.5f) * (kContainerSize.z + 0.1f)};
      // `%` and `*` go from left to right, so odd seeds turn by 180 degrees and show their doors
      // at the other end.
      stack.Put(Container(own), at, own % 2 * 180.0f);
    }
  }
  return stack;
}

Piece Warehouse(Vec3 size, Color color) {
  constexpr float kPlinth = 1.4f;
  const float z = size.z * 0.5f, ridge = size.y + z * 0.32f;
  Piece hall;
  // Faces that look mostly up or down are removed: the joint between walls and gable, and the
  // slopes that the roof covers.
  hall.Solid(
      Bottomless(ExtrudeSide({{-z, kPlinth}, {z, kPlinth}, {z, size.y}, {-z, size.y}}, size.x))
          .Add(ExtrudeSide({{-z, size.y}, {z, size.y}, {0, ridge}}, size.x))
          .Remove([](Vec3, Vec3 n) { return std::abs(n.y) > 0.5f; })
          .Tint(color),
      kCorrugated.Tiled(4.5f));
  hall.Solid(Bottomless(Slab({size.x + 0.2f, kPlinth, size.z + 0.2f})), kConcrete);
  hall.Solid(PitchedRoof({size.x + 1.0f, size.z + 1.0f}, size.y - 0.14f, ridge + 0.02f, 0.18f)
                 .Tint(Color::Hex(0x8C9498)),
             kCorrugated.Tiled(4.5f));
  // One bay for each full 9 m, and at least one, so that a short hall still gets a door.
  const int bays = std::max(1, static_cast<int>(size.x / 9.0f));
  for (int bay = 0; bay < bays; ++bay) {
    // The middle of the bay: a hall of 30 m has three, at -10, 0 and 10.
    const float x = size.x * ((bay + 0.5f) / bays - 0.5f);
    // Turned on its side while the texture is projected and then turned back, so the door stays
    // put and only its ridges change direction.
    const Mesh door =
        Panel({4.2f, 4.0f}, {x, 2.0f, z + 0.16f}).Turn(0, 0, 90).ProjectUv(2.6f).Turn(0, 0, -90);
    hall.Add(Mesh(door).Tint(paint::kZinc), kCorrugated.Mapped());
    // The posts are mirrored about x = 0, so this has to happen before the move to the bay.
    hall.Add(Slab({0.3f, 4.0f, 0.3f})
                 .Move(kRight * 2.2f)
                 .MirrorX()
                 .Add(Box({4.9f, 0.45f, 0.6f}).Move(kUp * 4.2f))
                 .Move({x, 0, z + 0.1f})
                 .Tint(paint::kAmber),
             kSteel);
    // The numbers start again after five bays. This needs the five signs from One on to follow
    // each other in the enum.
    hall.Add(Decal(static_cast<Sign>(static_cast<int>(Sign::One) + bay % 5), Vec2(1.0f),
                   {x + 3.3f, 3.4f, z + 0.06f}),
             kSigns);
    // The half turn also puts windows in the back wall. They line up with the bays because the
    // bays lie evenly about the middle.
    hall.Add(Panel({1.2f, 0.7f}, {x - 2.1f, size.y - 0.9f, z + 0.05f})
                 .Repeat(4, kRight * 1.4f)
                 .Radial(2)
                 .Tint(Color::Hex(0xC8A060)),
             kGlow);
    hall.Put(HangingLamp(), {x, 4.0f, z + 0.75f}, 0.0f, 1.4f);
  }
  return hall;
}

Piece Crane(const std::string& marker) {
  constexpr float kDeck = 11.0f, kBoom = 19.0f;
  constexpr Color kOrange = Color::Hex(0xE08838);
  Piece crane;
  // One leg, mirrored and then turned by half, gives all four.
  crane.Solid(Slab({0.9f, kBoom, 0.9f}).Move({4.0f, 0, 5.5f}).MirrorX().Radial(2).Tint(kOrange),
              kPlate);
  crane.Solid(
      Slab({2.6f, 1.2f, 1.2f}).Move({4.0f, 0, 5.5f}).MirrorX().Radial(2).Tint(paint::kGunmetal),
      kSteel);
  // One sign for each side of a foot, 0.02 m off its faces at 6.1 and 4.9.
  crane.Near(Decal(Sign::Hazard, {2.5f, 0.6f}, {4.0f, 0.8f, 6.12f})
                 .Add(Decal(Sign::Hazard, {2.5f, 0.6f}, {4.0f, 0.8f, 4.88f}, 180))
                 .MirrorX()
                 .Radial(2),
             kSigns);
  Mesh frame = Box({8.0f, 0.8f, 0.7f})
                   .Move({0, kDeck - 0.4f, 5.5f})
                   .Repeat(2, kUp * (kBoom - kDeck))
                   .Radial(2);
  frame.Add(Beam({4, kDeck - 0.4f, -5.5f}, {4, kDeck - 0.4f, 5.5f}, 0.6f, 0.7f)
                .Add(Beam({4, kDeck, -5.5f}, {4, kBoom - 0.5f, 5.5f}, 0.4f, 0.4f))
                .MirrorX());
  // The two booms run from z = -12 to 28, and the struts lean in from the legs to a peak 9 m above
  // them, where the cables start.
  frame.Add(Beam({1.3f, kBoom + 0.5f, -12}, {1.3f, kBoom + 0.5f, 28}, 0.7f, 1.2f)
                .Add(Beam({3.8f, kBoom, 5.5f}, {0.2f, kBoom + 9, 4}, 0.5f, 0.5f))
                .MirrorX());
  crane.Add(frame.Tint(kOrange), kPlate);
  Mesh cables;
  for (const float z : {-11.0f, 16.0f, 27.0f})
    cables.Add(Tube({{0.2f, kBoom + 9, 4}, {1.3f, kBoom + 1, z}}, {0.1f}, 3, false));
  cables.Add(Tube({{1.2f, kBoom, 17}, {2.2f, 13.5f, 17}}, {0.06f}, 3, false)).MirrorX();
  // Added after the cables have been mirrored, so that the load beam isn't doubled.
  crane.Add(cables.Add(Box({6.0f, 0.4f, 2.2f}).Move({0, 13.4f, 17})).Tint(paint::kGunmetal),
            kSteel);
  crane.Add(Slab({4.6f, 2.8f, 6.0f})
                .Move({0, kBoom + 1.1f, -7})
                .Add(Box({2.0f, 2.2f, 2.6f}).Move({0, kBoom - 1.2f, 11})),
            kCorrugated);
  crane.Solid(Slab({7.0f, 0.15f, 2.6f}).Move({0, kDeck, -5.5f}).Tint(paint::kGunmetal), kSteel);
  crane.Light({{0, kDeck - 1.2f, 0}, kSodium, 24.0f, 1.1f, kZero, 0.0f})
      .Light({{0, kBoom + 9.5f, 4}, colors::kRed, 3.0f, 0.6f, kZero, 3.0f});
  // The marker lies on top of the 0.15 m walkway just laid at this spot. Change the two together.
  return crane.Mark(marker, {0, kDeck + 0.15f, -5.5f}, 180.0f);
}

Piece Ship() {
  constexpr float kDeck = 6.0f;
  Piece ship;
  // Each part of the hull starts from the same Waterline arguments the one below ends with, so no
  // gap shows between them.
  ship.Solid(Loft({Waterline(-1.0f, 0.88f, 0), Waterline(1.6f, 0.94f, 0.6f)}, false)
                 .Tint(Color::Hex(0xA84434)),
             kPlate);
  ship.Solid(
      Loft({Waterline(1.6f, 0.94f, 0.6f), Waterline(kDeck, 1.0f, 3.0f)}).Tint(Color::Hex(0x3C5468)),
      kPlate);
  // The rail above the deck is seen from inside as well, so it needs both sides.
  ship.Add(
      Loft({Waterline(kDeck, 1.0f, 3.0f), Waterline(kDeck + 0.7f, 1.01f, 3.3f)}, false).TwoSided(),
      kPlate);
  for (int storey = 0; storey < 4; ++storey) {
    // Each storey is 0.8 m shorter than the one below, while the top one is wider and juts out on
    // both sides.
    const Vec3 size{9.0f - storey * 0.8f, 2.7f, storey == 3 ? 13.0f : 10.5f};
    const Vec3 base{-25.0f, kDeck + storey * 2.7f, 0.0f};
    ship.Solid(Slab(size).Move(base), kPlate);
    Mesh windows = Panel({0.8f, 0.7f}, {-2.2f, 1.7f, size.z * 0.5f + 0.05f})
                       .Repeat(4, kRight * 1.5f)
                       .Radial(2);
    // Laid out facing z and then turned to look forward over the cargo, which is why their
    // distance comes from size.x.
    windows.Add(Panel({1.1f, 0.8f}, {-3.9f, 1.7f, size.x * 0.5f + 0.05f})
                    .Repeat(6, kRight * 1.56f)
                    .Turn(0, 90, 0));
    ship.Add(windows.Move(base).Tint(Color::Hex(0xFFD890)), kGlow);
  }
  // Stands on the roof of the fourth storey: 4 times 2.7 m is the 10.8 used here.
  ship.Add(Cone(1.9f, 1.5f, 3.5f, 8).Move({-27, kDeck + 10.8f, 0}).Tint(paint::kAmber), kPlate);
  ship.Add(Tube({{28, kDeck, 0}, {28, kDeck + 10, 0}}, {0.3f, 0.1f}, 4)
               .Add(Beam({28, kDeck + 8, -2}, {28, kDeck + 8, 2}, 0.15f, 0.15f)),
           kSteel);
  for (int row = 0; row < 5; ++row) {
    // One to three containers: a hash of 0.5 gives 1 + 1, and from about 0.77 on it gives 3.
    const auto pile = [&](int i) { return 1 + static_cast<int>(Hash(row, i) * 2.6f); };
    Piece cargo = ContainerStack({pile(0), pile(1), pile(2), pile(3)}, row);
    // Takes out the frames and door bars that Container adds as Near, and leaves the coloured
    // boxes and their blocks. It must happen before the cargo joins the ship, whose own parts stay
    // whole.
    std::erase_if(cargo.parts,
                  [](const Piece::Part& part) { return part.form == Piece::Form::Near; });
    ship.Put(cargo, {-14.0f + row * 7.0f, kDeck, 0});
  }
  return ship.Light({{-19.5f, kDeck + 9, 0}, kSodium, 26.0f, 1.2f, kZero, 3.0f})
      .Light({{27, kDeck + 9, 0}, kSodium, 20.0f, 1.0f, kZero, 3.0f});
}

Piece Quay(float length) {
  Piece quay;
  quay.Solid(Bottomless(BoxBetween({-length * 0.5f, -4.0f, -0.7f}, {length * 0.5f, 0.18f, 0.0f})),
             kConcrete);
  // The profile starts at 0.18, the top of the wall, and stands in the middle of its 0.7 m.
  quay.Near(Lathe({{0.26f, 0.18f}, {0.17f, 0.55f}, {0.3f, 0.62f}, {0, 0.75f}}, 6)
                .Move({0, 0, -0.35f})
                .Tint(paint::kAmber),
            kSteel);
  quay.Near(Lathe({{0.55f, 0}, {0.45f, 0.25f}, {0.25f, 0.1f}}, 7)
                .Turn(90, 0, 0)
                .Move({length * 0.3f, -0.8f, 0})
                .Tint(paint::kSoot),
            kSteel);
  // Far higher than the kerb, which rises only 0.18 m, so the edge stays closed along the whole
  // length.
  return quay.Fence(Slab({length, 5.0f, 0.4f}).Move({0, 0, -0.4f}));
}

Piece ConcreteBarrier(float length) {
  const Mesh block = ExtrudeSide({{-0.36f, 0},
                                  {-0.36f, 0.16f},
                                  {-0.15f, 0.42f},
                                  {-0.11f, 1.0f},
                                  {0.11f, 1.0f},
                                  {0.15f, 0.42f},
                                  {0.36f, 0.16f},
                                  {0.36f, 0}},
                                 length);
  // The sloping shape is only seen. What blocks is a plain box 0.45 m wide, between the foot's
  // 0.72 and the top's 0.22.
  Piece barrier =
      Piece().Add(Bottomless(block), kConcrete).Block(Slab({length, 1.0f, 0.45f}), kConcrete);
  // The side leans inwards, and at the sign's lower edge it is about 0.133 m from the middle, so
  // 0.145 clears it.
  return barrier.Near(Decal(Sign::Hazard, {length * 0.6f, 0.24f}, {0, 0.78f, 0.145f}).Radial(2),
                      kSigns);
}

Piece HarbourLamp() {
  Piece lamp;
  lamp.Solid(Tube({kZero, kUp * 7.6f, {0, 8.2f, 1.4f}}, {0.15f, 0.08f, 0.06f}, 4, false)
                 .Tint(paint::kZinc),
             kSteel);
  lamp.Add(Box({0.4f, 0.14f, 0.9f}).Move({0, 8.22f, 1.7f}).Tint(paint::kGunmetal), kSteel);
  lamp.Add(Box({0.3f, 0.1f, 0.6f}).Move({0, 8.1f, 1.75f}).Tint(Color::Hex(0xFFD890)), kGlow);
  // Hangs 0.2 m below the glowing panel, clear of the lamp's own housing.
  return lamp.Light({{0, 7.9f, 1.75f}, kSodium, 24.0f, 1.35f, kZero, 3.0f});
}

}  // namespace bake

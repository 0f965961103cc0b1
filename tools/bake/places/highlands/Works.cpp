/*
 * Builds the bridge, mine timbers, track, cart, lamps and shelves as separate pieces, each in its
 * own coordinates. The bridge, the rails and the lamp string first pick a whole number of units
 * and then stretch the spacing, so that the units fill the length exactly. Symmetric parts are
 * made on one side and then mirrored or turned about the centre. No state is kept between calls.
 */
#include "bake/places/highlands/Works.h"

#include "bake/places/scenery/Camp.h"

namespace bake {

using namespace finish;

Piece Bridge(float length, float width, float drop) {
  const float x = width * 0.5f;
  const int bays = std::max(1, static_cast<int>(length / 4.0f));
  // A length of 18 gives 4 bays of 4.5 m, starting at z = -9. The minimum of one bay keeps this
  // division valid for bridges shorter than 4 m.
  const float bay = length / bays, start = -length * 0.5f;
  Piece bridge;
  bridge.Solid(Slab({width, 0.3f, length}).Move(kDown * 0.3f), kPlanks);
  Mesh trestle = Beam({x + drop * 0.12f, -drop, start}, {x, 1.2f, start}, 0.3f, 0.3f);
  trestle.Add(Beam({x, -0.6f, start}, {-x - drop * 0.08f, -drop * 0.7f, start}, 0.14f, 0.2f));
  Mesh truss = Beam({x, 1.1f, start}, {x, 1.1f, -start}, 0.14f, 0.16f)
                   .Add(Beam({x, -0.45f, start}, {x, -0.45f, -start}, 0.3f, 0.4f));
  // There is one trestle more than there are bays, so that both ends stand on legs. Mirroring
  // comes last and turns each slanted beam into a crossed pair.
  bridge.Add(truss.Add(trestle.Repeat(bays + 1, kForward * bay)).MirrorX().Tint(paint::kDarkWood),
             kPlanks);
  const Mesh brace =
      Beam({x, 0, start}, {x, 1.05f, start + bay * 0.5f}, 0.1f, 0.12f)
          .Add(Beam({x, 1.05f, start + bay * 0.5f}, {x, 0, start + bay}, 0.1f, 0.12f));
  bridge.Near(Mesh(brace).Repeat(bays, kForward * bay).MirrorX(), kPlanks);
  return bridge.Fence(Slab({0.3f, 4.0f, length}).Move(kRight * x).MirrorX());
}

Piece Timbering(float width, float height) {
  const float x = width * 0.5f;
  Piece set;
  set.Solid(
      Beam({x, -0.2f, 0}, {x - 0.15f, height, 0}, 0.3f, 0.3f).MirrorX().Tint(paint::kDarkWood),
      kPlanks);
  set.Add(Box({width + 0.5f, 0.32f, 0.36f}).Move(kUp * height), kPlanks);
  return set.Near(
      Beam({x - 0.15f, height - 0.9f, 0}, {x - 1.0f, height - 0.1f, 0}, 0.16f, 0.16f).MirrorX(),
      kPlanks);
}

Piece Rails(float length) {
  const int sleepers = std::max(1, static_cast<int>(length / 0.9f));
  const float step = length / sleepers;
  const auto withoutEnds = [](Mesh mesh) {
    return Bottomless(mesh.Remove([](Vec3, Vec3 n) { return std::abs(n.x) > 0.9f; }));
  };
  // The end faces must go before the turn, while the sleeper still lies along x; afterwards the
  // same test would strip its long sides. A 4 m track has sleepers from x = -1.5 to 1.5, 1 m
  // apart, and the half step left at each end keeps the spacing even where two lengths meet.
  const Mesh sleeper =
      withoutEnds(Slab({1.3f, 0.06f, 0.22f})).Turn(0, 90, 0).Move(kRight * (step - length) * 0.5f);
  Piece track =
      Piece().Near(Mesh(sleeper).Repeat(sleepers, kRight * step).Tint(paint::kDarkWood), kPlanks);
  return track.Add(withoutEnds(Slab({length, 0.14f, 0.06f}))
                       .Move({0, 0, 0.42f})
                       .Radial(2)
                       .Tint(Color::Hex(0x948C84)),
                   kSteel);
}

Piece MineCart() {
  Piece cart;
  const Mesh tub = Lathe({{0, 0.4f},
                          {0.6f, 0.4f},
                          {0.76f, 1.15f},
                          {0.82f, 1.15f},
                          {0.82f, 1.24f},
                          {0.7f, 1.24f},
                          {0.66f, 1.0f}},
                         4, 10.0f);
  // The tub's inner wall stops at y = 1.0 and has no floor, so the heap of rock covers the
  // opening.
  cart.Add(Mesh(tub).Scale({1.5f, 1.0f, 1.0f}), kRust).Block(Slab({1.7f, 1.24f, 1.1f}), kRust);
  cart.Add(Rock({1.7f, 0.8f, 1.1f}, 3, 0).Move(kUp * 1.05f).Tint(Color::Hex(0x787068)), kRock);
  return cart.Near(Rod({0.45f, 0.32f, 0.38f}, {0.45f, 0.32f, 0.5f}, 0.2f, 7)
                       .MirrorX()
                       .Radial(2)
                       .Tint(paint::kGunmetal),
                   kSteel);
}

Piece LampString(Vec3 from, Vec3 to, float spacing) {
  const float spans = std::max(1.0f, std::round(Distance(from, to) / spacing));
  Piece string;
  std::vector<Vec3> cable{from};
  for (int i = 0; i < spans; ++i) {
    cable.push_back(Lerp(from, to, (i + 0.5f) / spans) + kDown * 0.25f);
    // The lamp hangs from the low point of the span, so this must come before the span's far end
    // is added to the cable.
    string.Put(HangingLamp(), cable.back());
    cable.push_back(Lerp(from, to, (i + 1) / spans));
  }
  return string.Near(Tube(cable, {0.018f}, 3, false).Tint(paint::kSoot), kSteel);
}

Piece Shelves(int seed) {
  Piece shelves;
  shelves.Add(Slab({2.4f, 0.06f, 0.7f})
                  .Move(kUp * 0.25f)
                  .Repeat(3, kUp * 0.8f)
                  .Add(Slab({0.07f, 2.1f, 0.72f}).Move(kRight * 1.2f).MirrorX()),
              kPlanks);
  for (int i = 0; i < 6; ++i) {
    const float pick = Hash(i, seed);
    if (pick < 0.2f) continue;
    Piece stock =
        pick < 0.6f ? Crate(Vec3(0.56f)) : Case({0.85f, 0.4f, 0.48f}, paint::kOlive, Sign::Bullets);
    // The stock gives up its own obstacles, because the single block at the end stands for the
    // whole rack.
    stock.obstacles.clear();
    const int shelf = i / 2;
    // The lowest board spans 0.25 to 0.31, so goods rest on its top, and each higher shelf adds
    // 0.8.
    shelves.Put(stock.NearOnly(), {i % 2 * 1.1f - 0.55f, 0.31f + shelf * 0.8f, 0},
                pick * 16.0f - 8.0f);
  }
  return shelves.Block(Slab({2.4f, 2.1f, 0.7f}), kPlanks);
}

}  // namespace bake

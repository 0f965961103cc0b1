// Lift decks, hanging fruit, and the arrow over a marked enemy.
#include "bake/props/Props.h"

namespace bake {
namespace {

using namespace finish;

/// Its origin is the middle of its top.
Model LiftDeck() {
  Piece deck;
  deck.Add(Box({2.3f, 0.16f, 2.3f}).Move(kDown * 0.1f).Tint(paint::kGunmetal), kSteel);
  // The four kerbs close a 2.4 square, since 1.13 plus half of 0.14 puts the outer face at 1.2.
  // Kerbs and ribs both top out at y = 0, while the plate between them lies 0.02 lower.
  const Mesh kerb = Box({2.4f, 0.2f, 0.14f}, 0.02f).Move({0.0f, -0.1f, 1.13f});
  deck.Add(Mesh(kerb).Radial(4).Tint(paint::kAmber), kSteel);
  for (int rib = -3; rib <= 3; ++rib) {
    deck.Add(Box({2.1f, 0.03f, 0.12f})
                 .Move({0.0f, -0.015f, 0.28f * rib})
                 .Tint(paint::kGunmetal.Scaled(1.4f)),
             kSteel);
  }
  return deck.ToModel();
}

Model Fruit() {
  Piece fruit;
  fruit.Add(Sphere(0.12f).Scale({1.0f, 1.15f, 1.0f}).Tint(Color::Hex(0xE88A28)), kSteel);
  fruit.Add(Rod(kUp * 0.12f, {0.02f, 0.24f, 0.0f}, 0.012f).Tint(paint::kOlive), kSteel);
  return fruit.ToModel();
}

Color EnemyMarker(Vec2 uv) {
  // Positive inside a triangle with its wide edge at uv.y 0.14 and its tip at 0.92. The factors
  // 0.47 and 0.88 form a nearly unit normal, so the value is close to a true distance in uv units.
  const float inside =
      std::min(uv.y - 0.14f, (0.92f - uv.y) * 0.47f - std::abs(uv.x - 0.5f) * 0.88f);
  const Color paint = Lerp(Color::Hex(0x301008), Color::Hex(0xF03828), (inside - 0.04f) * 100.0f);
  // Alpha climbs from 0 to 1 over 0.01 of uv, about 1.3 of the 128 pixels, which softens the edge.
  return paint.WithAlpha(Clamp01(inside * 100.0f));
}

const Recipe kMovingProps("Props/MovingProps", [] {
  LiftDeck().BakeOcclusion(0.3f, 0.45f).Save("Props/LiftDeck");
  Fruit().Save("Props/Fruit");
  Image(128, 128, EnemyMarker).Save("Effects/EnemyMarker");
});

}  // namespace
}  // namespace bake

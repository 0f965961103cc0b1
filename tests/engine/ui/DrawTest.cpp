#include "UiTest.h"
#include "engine/render/Canvas2D.h"
#include "engine/ui/Draw.h"

namespace engine {
namespace {

/// Adds up the pixels that the triangles cover, weighted by their alpha.
struct Coverage final : Canvas2D {
  float pixels = 0.0f;
  int batches = 0;

  void SetTransform(const Mat4&) override {}
  void SetClip(std::optional<Rect>) override {}
  void SetDepthTest(bool) override {}
  void Draw(const Texture&, std::span<const Vertex> corners) override {
    ++batches;
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      const Vec2 a = corners[i + 1].position - corners[i].position;
      const Vec2 b = corners[i + 2].position - corners[i].position;
      pixels += 0.5f * std::abs(a.x * b.y - a.y * b.x) * corners[i].color.a;
    }
  }
};

Coverage Drawn() {
  Coverage coverage;
  ui::DrawScreen(coverage);
  return coverage;
}

using DrawTest = UiTest;

TEST_F(DrawTest, AFilledImageCoversItsShare) {
  Image& image = Box(*screen, "Bar", {100, 100}, {200, 200}).Add<Image>();
  image.SetFill(0.625f);
  using enum Image::FillFrom;
  for (const Image::FillFrom from : {Left, Right, Bottom, Top, Clockwise, Anticlockwise}) {
    image.fillFrom = from;
    EXPECT_FLOAT_EQ(Drawn().pixels, 25000.0f) << static_cast<int>(from);
  }
}

TEST_F(DrawTest, AlphaIsInheritedAndWhatCannotBeSeenCostsNothing) {
  Group& group = Box(*screen, "Window", {}, {100, 100}).Add<Group>();
  group.clips = true;
  group.alpha = 0.5f;
  for (const float x : {0.0f, 50.0f, 500.0f})
    Box(group.object(), "Dot", {x, 0}, {10, 10}).Add<Image>();
  EXPECT_FLOAT_EQ(Drawn().pixels, 100.0f);
  EXPECT_EQ(Drawn().batches, 1);
  group.alpha = 0.0f;
  EXPECT_EQ(Drawn().batches, 0);
}

}  // namespace
}  // namespace engine

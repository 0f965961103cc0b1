#include "UiTest.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/Render.h"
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

/// Opaque within `frame` texels of its edges, in shades that change across it, and clear though
/// coloured in the middle.
Texture Framed(int side, int frame) {
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const bool edge = std::min({x, y, side - 1 - x, side - 1 - y}) < frame;
      const auto shade = [side](int at) { return static_cast<std::uint8_t>(at * 255 / side); };
      rgba.insert(rgba.end(),
                  {shade(x), shade(y), 200, edge ? std::uint8_t{255} : std::uint8_t{0}});
    }
  }
  return Texture::FromPixels(side, side, rgba);
}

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

TEST_F(DrawTest, OnlyThePartsOfAPictureThatShowAnythingAreDrawnAndLookTheSame) {
  Object& box = Box(*screen, "Picture", {}, {});
  Image& image = box.Add<Image>();
  struct Case {
    int side;
    int frame;
    Vec2 size;
    float degrees;
    Image::Fit fit;
  };
  const Case cases[] = {{64, 4, {240, 180}, 0.0f, Image::Fit::Stretch},
                        {64, 4, {240, 180}, 30.0f, Image::Fit::Stretch},
                        {64, 4, {240, 180}, -20.0f, Image::Fit::Cover},
                        // Drawn from the copy at half size.
                        {256, 16, {140, 140}, 0.0f, Image::Fit::Stretch}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.degrees);
    image.sprite = Framed(test.side, test.frame);
    image.fit = test.fit;
    box.Get<Frame>()->Pin(Vec2{0.5f}, {}, test.size);
    box.SetLocalEulerAngles({0, 0, test.degrees});
    // The driver learns what a picture covers as it takes it, so it is drawn whole at first.
    const render::Picture whole = render::Capture();
    const int triangles = render::LastFrame().triangles;
    EXPECT_LT(Drawn().pixels, 0.5f * test.size.x * test.size.y);
    const render::Picture trimmed = render::Capture();
    EXPECT_GT(render::LastFrame().triangles, triangles);
    // The pieces interpolate the picture with other rounding than the whole, which can move a
    // filter's weight by its least step here and there.
    int differing = 0;
    int most = 0;
    for (std::size_t i = 0; i < whole.rgba.size(); ++i) {
      const int difference = std::abs(whole.rgba[i] - trimmed.rgba[i]);
      differing += difference > 0;
      most = std::max(most, difference);
    }
    EXPECT_LE(most, 1);
    EXPECT_LE(differing, 0.001f * test.size.x * test.size.y);
  }
  // Once written to, a picture may show anything anywhere.
  const std::vector<std::uint8_t> opaque(std::size_t{4} * 256 * 256, 255);
  image.sprite.texture.Write(0, 0, 256, 256, opaque);
  EXPECT_FLOAT_EQ(Drawn().pixels, 140.0f * 140.0f);
}

}  // namespace
}  // namespace engine

/*
 * Checks the baker's output against properties that can be worked out independently: volumes of
 * shapes, tiling of noise, heights of terrain and levels of light. Pictures and sounds make a
 * round trip: a recipe writes them into a temporary folder, a reader loads them and the values are
 * compared, after which the folder is removed. One test measures the real baked art instead and is
 * skipped where nothing has been baked.
 */
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cmath>
#include <filesystem>

#include "bake/kit/Kit.h"
#include "bake/places/builder/Lighting.h"
#include "bake/sound/WaveFile.h"
#include "engine/audio/Wave.h"
#include "engine/storage/Resources.h"

namespace bake {
namespace {

TEST(Kit, ShapesAreClosedAndFaceOutward) {
  // A square of 2 by 2 has an area of 4; the notch in its top takes away a triangle of 1, which
  // leaves 3.
  const std::vector<Vec2> notched{{0, 0}, {2, 0}, {2, 2}, {1, 1}, {0, 2}};
  // The volumes are worked out by hand. A four-sided ring of radius 1 is a square of area 2, so
  // the lathed cone of height 3 holds 2 * 3 / 3 = 2, and the rod of length 1 holds 2. The
  // mirrored, backwards and downward cases are there because each could turn the faces inward.
  const struct {
    const char* name = "";
    Mesh mesh;
    float volume = 0.0f;
  } cases[] = {
      {"box", Box({1, 2, 3}), 6.0f},
      {"bevelled box", Box(kOne, 0.1f), 0.945f},
      {"mirrored box", Box(kOne).Scale({-2, 1, 1}), 2.0f},
      {"concave outline", Extrude(notched, 1.0f), 3.0f},
      {"the same, backwards", Extrude({notched.rbegin(), notched.rend()}, 1.0f), 3.0f},
      {"lathe", Lathe({{0, 0}, {1, 0}, {0, 3}}, 4), 2.0f},
      {"rod downward", Rod(kZero, kDown, 1.0f, 4), 2.0f},
      {"loft downward", Loft({Ring(kUp, {1, 1}, 4), Ring(kZero, {1, 1}, 4)}), 2.0f},
  };
  for (const auto& [name, mesh, expected] : cases) {
    float volume = 0.0f;
    Vec3 gaps = kZero;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
      const Vertex* v = &mesh.vertices[i];
      const Vec3 area = Cross(v[1].position - v[0].position, v[2].position - v[0].position);
      // The winding of the corners must agree with the stored normal.
      EXPECT_GT(Dot(area, v[0].normal), 0.0f) << name;
      // Each triangle forms a tetrahedron with the origin, and its signed volume is a sixth of
      // this product. Over a closed surface facing outward they add up to the volume inside,
      // wherever the origin lies.
      volume += Dot(v[0].position, area) / 6.0f;
      // The area vectors of a closed surface cancel out, so a missing triangle leaves a remainder.
      gaps += area;
    }
    EXPECT_NEAR(volume, expected, 0.002f) << name;
    EXPECT_NEAR(Length(gaps), 0.0f, 1e-4f) << name;
  }
}

TEST(Kit, NoiseForTexturesTiles) {
  for (const Vec2& uv : {Vec2(0.01f, 0.3f), Vec2(0.62f, 0.99f)}) {
    // A step of one whole tile, along either axis and in either direction, must land on the same
    // value.
    for (const Vec2& step : {Vec2(1, 0), Vec2(0, -1)}) {
      EXPECT_NEAR(TileNoise(uv, 5, 3, 4), TileNoise(uv + step, 5, 3, 4), 1e-3f);
      EXPECT_NEAR(TileCells(uv, 5, 3).edge, TileCells(uv + step, 5, 3).edge, 1e-3f);
    }
  }
}

// Pictures are packed by the baker's own writer: any slip in a filter or a checksum shows here.
TEST(Kit, PicturesReadBackAsTheyWereDrawn) {
  const struct {
    const char* name = "";
    Image image;
    int channels = 0;
  } cases[] = {
      {"opaque grain",
       Image(37, 19,
             [](Vec2 uv) {
               const float grain = 0.5f + 0.5f * Noise(uv * 9.0f, 3);
               return Color{grain, uv.x, 1.0f - uv.y, 1.0f};
             }),
       3},
      {"cut-out",
       Image(5, 3,
             [](Vec2 uv) {
               // Colours are compared even where alpha is 0, so the writer may not drop them under
               // clear pixels.
               return Color{1.0f, uv.y, 0.2f, uv.x < 0.5f ? 0.0f : uv.x};
             }),
       4},
      {"one pixel", Image(1, 1, Color{0.3f, 0.6f, 0.9f, 1.0f}), 3},
  };
  const auto folder = std::filesystem::temp_directory_path() / "bake-kit-pictures";
  for (const auto& [name, image, channels] : cases) {
    RunRecipe(Recipe("Picture", [&picture = image] { picture.Save("Picture"); }), folder.string());
    int width = 0;
    int height = 0;
    int stored = 0;
    // Four channels are asked for whatever the file holds, while stored reports the file's own
    // count. That shows whether an opaque picture was written without alpha.
    stbi_uc* read = stbi_load((folder / "Picture.png").c_str(), &width, &height, &stored, 4);
    ASSERT_NE(read, nullptr) << name << ": " << stbi_failure_reason();
    EXPECT_EQ(stored, channels) << name;
    ASSERT_EQ(width, image.width()) << name;
    ASSERT_EQ(height, image.height()) << name;
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color c = image.At(x, y);
        const float drawn[] = {c.r, c.g, c.b, c.a};
        for (int i = 0; i < 4; ++i) {
          // The expected byte is clamped and rounded to the nearest: 0.6 becomes 153.
          const auto expected = std::lround(Clamp01(drawn[i]) * 255.0f);
          wrong += read[(y * width + x) * 4 + i] != expected;
        }
      }
    }
    EXPECT_EQ(wrong, 0) << name;
    stbi_image_free(read);
  }
  std::filesystem::remove_all(folder);
}

// The art ships with the game, so what the build bakes is held to its budget.
TEST(BakedArt, StaysWithinItsBudget) {
  namespace fs = std::filesystem;
  constexpr std::uintmax_t kBudget = 110'000'000;
  const fs::path folder = engine::resources::BakedFolder();
  if (!fs::exists(folder / ".stamps")) GTEST_SKIP() << "nothing baked in " << folder;
  std::uintmax_t total = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // The records under .stamps are not art and do not count towards the budget.
    const bool record = entry.path().string().find("/.stamps/") != std::string::npos;
    if (entry.is_regular_file() && !record) total += entry.file_size();
  }
  EXPECT_LT(total, kBudget) << "the baked art in " << folder << " has grown past its budget";
}

// Long sounds are packed into blocks and the last one is padded. The game must read back the true
// length, or a looping sound holds still for a moment at every turn.
TEST(Kit, PackedSoundsReadBackWithTheirTrueLength) {
  constexpr int kRate = 32000;
  constexpr int kChannels = 2;
  constexpr std::size_t kFrames = 3 * kRate + 123;  // Longer than plain samples are kept for.
  std::vector<std::int16_t> samples;
  for (std::size_t i = 0; i < kFrames; ++i) {
    const float t = static_cast<float>(i) / kRate;
    // The two channels carry different tones, so swapping or mixing them would show as a large
    // error.
    samples.push_back(static_cast<std::int16_t>(9000.0f * std::sin(2.0f * kPi * 220.0f * t)));
    samples.push_back(static_cast<std::int16_t>(7000.0f * std::sin(2.0f * kPi * 330.0f * t)));
  }
  const auto folder = std::filesystem::temp_directory_path() / "bake-kit-sounds";
  RunRecipe(Recipe("Tone", [&] { WriteWave("Sounds/Tone", samples, kChannels, kRate); }),
            folder.string());
  // The folder has to be registered before the sound is looked up by name.
  engine::resources::AddFolder(folder.string());
  const engine::Wave& wave = engine::Wave::Describe("Sounds/Tone");
  EXPECT_EQ(wave.channels, kChannels);
  EXPECT_EQ(wave.sampleRate, kRate);
  const std::vector<std::int16_t> read = wave.ReadSamples();
  ASSERT_EQ(read.size(), samples.size());
  // The codec takes a few samples to find its step, so it is judged on the whole.
  double error = 0.0;
  // The samples widen to int before the subtraction, so even opposite extremes do not overflow.
  for (std::size_t i = 0; i < read.size(); ++i) error += std::abs(read[i] - samples[i]);
  EXPECT_LT(error / read.size(), 50.0) << "packing loses more than the codec should";
  std::filesystem::remove_all(folder);
}

// A crack, or a prop left floating, would show as a triangle's edge leaving the heights.
TEST(Terrain, LargeTrianglesCoverTheLandAndAgreeWithItsHeights) {
  Terrain land(128.0f, [](Vec2 p) { return 4.0f * Noise(p / 20.0f); }, {"Grass"});
  land.Flatten(Circle({10, 10}, 15.0f), 2.0f)
      .Road({{-60, 0, -30}, {0, 1, -20}, {60, 3, -40}}, 5.0f, {"Soil"});
  float area = 0.0f;
  int triangles = 0;
  for (const Terrain::Patch& patch : land.Triangulate()) {
    const std::vector<Vertex>& v = patch.mesh.vertices;
    for (std::size_t i = 0; i < v.size(); i += 3, ++triangles) {
      // The upward part of the cross product is twice the triangle's area seen from above. Holes,
      // overlaps and flipped triangles would all move the sum away from 128 * 128 = 16384.
      area += Cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position).y / 2.0f;
      for (int edge = 0; edge < 3; ++edge) {
        // The point lies on the edge but away from its ends and its middle, where heights could
        // agree by chance.
        const Vec3 point = Lerp(v[i + edge].position, v[i + (edge + 1) % 3].position, 0.37f);
        ASSERT_NEAR(point.y, land.Height(OnMap(point)), 0.01f);
      }
    }
  }
  EXPECT_FLOAT_EQ(area, 128.0f * 128.0f);
  // A full grid would need two triangles for each cell; this allows a quarter of that, so flat
  // ground has to be merged.
  EXPECT_LT(triangles, Terrain::kCells * Terrain::kCells / 2);
  EXPECT_NEAR(land.Height({12, 12}), 2.0f, 0.05f);
}

TEST(Terrain, ANarrowLimitKeepsAllTheGroundWithinIt) {
  Terrain land(128.0f, [](Vec2) { return 0.0f; }, {"Gravel"});
  land.Limit(Strip({{0, -50}, {0, 50}}, 4.0f), 1.0f);
  Tracer ground;
  ground.Add(land.Triangulate().at(0).mesh);
  ground.Build();
  // The ray starts 1 above flat ground and reaches 2 down, so only a hole lets it through.
  for (int z = -50; z < 50; ++z)
    EXPECT_EQ(ground.Visibility({-1.3f, 1.0f, z + 0.4f}, kDown, 2.0f), 0.0f) << z;
  // Far from the strip nothing is hit, which proves that the land there was really left out.
  EXPECT_EQ(ground.Visibility({50.3f, 1.0f, 0.4f}, kDown, 2.0f), 1.0f);
}

TEST(Lighting, RoofsShadeAndWallsStopLamps) {
  Air noon = air::kDay;
  noon.sunHeight = 90.0f;
  Tracer tracer;
  tracer.Add(Box({4, 0.2f, 4}).Move({0, 3, 0}).Add(Box({0.2f, 8, 8}).Move({52, 0, 0})));
  const Lighting lighting(noon, {Lamp{{50, 1, 0}}}, tracer, nullptr);
  const auto red = [&](float x) { return lighting.At({x, 0, 0}, kUp).x; };
  EXPECT_NEAR(red(20.0f), noon.sun.r + noon.skyLight.r, 0.01f);
  // Under the roof the sun is gone and part of the sky is hidden too, so less than the full
  // skylight remains.
  EXPECT_LT(red(0.0f), noon.skyLight.r);
  // Both points lie 4 from the lamp at 50, but the wall at 52 stands before only one of them, so
  // distance cannot explain the difference.
  EXPECT_GT(red(46.0f), red(54.0f) + 0.25f);
}

}  // namespace
}  // namespace bake

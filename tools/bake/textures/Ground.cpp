// The grain of the ground. A place's lightmap brings the colour, so all of these average to the
// same grey, and one can give way to another without a visible border.
#include "bake/textures/Painting.h"

namespace bake {
namespace {

constexpr float kAverage = 0.66f;

// Reducing by the full width leaves one pixel, which serves as the mean; the image must therefore
// be square. Each channel gets its own gain, so a colour cast cancels too: a mean red of 0.55 is
// multiplied by 1.2 to reach 0.66. No channel may average zero, as the gain divides by it.
void SaveGrain(Image image, const std::string& name) {
  const Color mean = image.Reduced(image.width()).At(0, 0);
  const Color gain{kAverage / mean.r, kAverage / mean.g, kAverage / mean.b};
  image.Apply([&](Vec2, Color old) { return old * gain; }).Save("Textures/Ground/" + name);
}

void StrewPebbles(Image& image, int count, float largest, RandomStream& random) {
  for (int i = 0; i < count; ++i) {
    const Vec2 at = AnyPixel(random, image);
    // The cube keeps most pebbles small: with `largest` at 5, a draw of 0.5 gives 1.6 pixels and a
    // draw near 1 gives almost 6.
    const float size = 1.0f + largest * std::pow(random.Range(0.0f, 1.0f), 3.0f);
    const Vec2 end = at + random.InsideUnitCircle() * size * 1.2f;
    const Color color = Color{0.95f, 0.98f, 1.06f}.Scaled(random.Range(0.6f, 0.85f));
    // Shadow, body and highlight are three strokes along the same line, painted in that order. The
    // shadow slips down and to the right, the highlight up and to the left, both in proportion to
    // size, which agrees with the light in Embossed.
    const Vec2 drop = Vec2(0.3f, 0.45f) * size;
    image.Stroke(at + drop, end + drop, size, size * 0.7f, {0.2f, 0.18f, 0.18f, 0.45f});
    image.Stroke(at, end, size, size * 0.7f, color);
    image.Stroke(at - drop * 0.6f, end - drop * 0.6f, size * 0.55f, size * 0.3f,
                 color.Scaled(1.13f));
  }
}

Image Earth() {
  return Embossed([](Vec2 uv) {
    const float lumps = TileNoise(uv, 12, 12, 5);
    // The ramp runs backwards, from full strength on a cell border to nothing at 0.05. Shifting uv
    // by the lumps bends the borders, and the second ramp confines the cracks to patches.
    const float crack = Ramp(0.05f, 0.0f, TileCells(uv + lumps * 0.012f, 13, 13).edge) *
                        Ramp(0.1f, 0.5f, TileNoise(uv, 4, 4, 1, 7));
    return Relief{Grey(0.66f + 0.05f * lumps + 0.035f * Grit(uv) - 0.1f * crack),
                  lumps * 2.2f - crack * 0.6f};
  });
}

// Strength of a crack network, for callers to subtract from their grey. More `cells` means a finer
// net; the second noise lets it fade out in places, so the cells do not show as closed outlines
// everywhere.
float Cracks(Vec2 uv, int cells) {
  const Vec2 bent = uv + TileNoise(uv, 14, 14, 3, 3) * 0.012f;
  return Ramp(0.016f, 0.0f, TileCells(bent, cells, cells, 4).edge) *
         Ramp(-0.1f, 0.3f, TileNoise(uv, 3, 3, 1, 9));
}

const Recipe kSoil("Textures/Ground/Soil", [] {
  RandomStream random(1);
  Image image = Earth();
  StrewPebbles(image, 650, 3.5f, random);
  SaveGrain(image, "Soil");
});

const Recipe kGravel("Textures/Ground/Gravel", [] {
  RandomStream random(2);
  Image image = Earth();
  StrewPebbles(image, 5000, 5.0f, random);
  SaveGrain(image, "Gravel");
});

const Recipe kGrass("Textures/Ground/Grass", [] {
  RandomStream random(3);
  Image image = Earth().Apply([](Vec2, Color old) { return old * Color{0.9f, 0.85f, 0.88f}; });
  for (int tuft = 0; tuft < 4200; ++tuft) {
    const Vec2 root = AnyPixel(random, image);
    // Later tufts cover earlier ones and are lighter by up to 4200 * 0.00003 = 0.126, which gives
    // the turf depth.
    const float light = random.Range(0.56f, 0.72f) + tuft * 0.00003f;
    const Color color = Color{random.Range(0.93f, 1.07f), 1.0f, 0.95f}.Scaled(light);
    for (int blade = 0; blade < 6; ++blade) {
      image.Stroke(root, root + random.InsideUnitCircle() * 12.0f, 1.1f, 0.2f, color);
    }
  }
  for (int leaf = 0; leaf < 110; ++leaf) {
    // Headings advance by 67 degrees a leaf, which scatters them without drawing from the stream.
    const Vec2 at = AnyPixel(random, image);
    const Color color = Color{random.Range(0.75f, 0.95f), 0.72f, 0.7f};
    DrawLeaf(image, at, at + Heading(leaf * 67.0f) * 15.0f, 4.0f, color);
  }
  SaveGrain(image, "Grass");
});

const Recipe kSand("Textures/Ground/Sand", [] {
  RandomStream random(4);
  Image image = Embossed([](Vec2 uv) {
    const float drift = TileNoise(uv, 5, 5, 3);
    // The factors 17 and 5 must stay whole numbers: the wave then completes full turns across the
    // tile and meets itself at the edges. `drift` bends the ripples.
    const float ripple = Sin((uv.y * 17.0f + uv.x * 5.0f + drift * 1.1f) * 360.0f);
    return Relief{Grey(0.66f + 0.03f * drift + 0.04f * Grit(uv)),
                  ripple * Ramp(-0.3f, 0.6f, TileNoise(uv, 3, 3, 1, 5)) * 0.6f +
                      TileNoise(uv, 24, 24, 3) * 0.7f};
  });
  StrewPebbles(image, 200, 2.5f, random);
  SaveGrain(image, "Sand");
});

const Recipe kRock("Textures/Ground/Rock", [] {
  SaveGrain(Embossed([](Vec2 uv) {
              const float rough = TileNoise(uv, 9, 9, 5);
              const Cell plate = TileCells(uv + rough * 0.012f, 5, 8);
              const float joint = Ramp(0.06f, 0.0f, plate.edge);
              // The last height term tilts a plate by its id: ids below and above 0.5 slope
              // opposite ways, and 0.5 stays level. Embossed turns those slopes into a different
              // brightness for each plate.
              return Relief{Grey(0.6f + 0.12f * plate.id + 0.05f * rough - 0.14f * joint),
                            rough * 3.0f + plate.offset.y * (plate.id - 0.5f) * 30.0f};
            }),
            "Rock");
});

const Recipe kSlabs("Textures/Ground/Slabs", [] {
  SaveGrain(Embossed([](Vec2 uv) {
              const Brick slab = Courses(uv, 2, 2, 0.0f);
              // The larger value is taken instead of the sum, so a crack that runs into a joint
              // does not darken it twice.
              const float groove = std::max(Ramp(0.012f, 0.003f, slab.edge), Cracks(uv, 3) * 0.6f);
              return Relief{Grey(0.64f + 0.05f * slab.id + 0.05f * TileNoise(uv, 5, 5, 5) +
                                 0.035f * Grit(uv) - 0.2f * groove),
                            -groove};
            }),
            "Slabs");
});

const Recipe kAsphalt("Textures/Ground/Asphalt", [] {
  SaveGrain(Embossed([](Vec2 uv) {
              return Relief{Grey(0.66f + 0.05f * TileNoise(uv, 6, 6, 4) + 0.08f * Grit(uv) -
                                 0.22f * Cracks(uv, 4)),
                            TileNoise(uv, 128, 128) * 0.3f};
            }),
            "Asphalt");
});

}  // namespace
}  // namespace bake

/*
 * Paints the sky as a dome around the viewer, either from a picture or as a gradient from the fog
 * colour to the zenith colour. The dome is built once and lies at the far end of the depth band,
 * so it shows only where nothing nearer was drawn. A camera with a sky clears depth but not
 * colour, and relies on this to fill the rest.
 */
#include "engine/render/gl/Sky.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Geometry.h"
#include "engine/render/gl/Textures.h"

namespace engine::gl {
namespace {

/// The sine of the height at which the haze ends.
constexpr float kHazeHeight = 0.14f;
constexpr float kGradientHeight = 0.9f;

SharedMesh MakeDome() {
  constexpr std::uint32_t kColumns = 24;
  constexpr float kHeights[] = {90, 70, 52, 37, 25, 15, 8, 4, 0, -12, -40, -90};
  Mesh dome;
  // The rows crowd towards the horizon, where the haze changes fastest: its end at a sine of 0.14
  // is about 8 degrees up.
  for (const float height : kHeights) {
    // The last column repeats the first one's place with u at 1 instead of 0, so the picture
    // closes without a smeared seam.
    for (std::uint32_t column = 0; column <= kColumns; ++column) {
      const Vec2 uv{static_cast<float>(column) / kColumns, 0.5f - height / 180.0f};
      const auto top = static_cast<std::uint32_t>(dome.vertices.size());
      const std::uint32_t bottom = top + kColumns + 1;
      dome.vertices.push_back({Euler(-height, uv.x * 360.0f - 180.0f, 0.0f) * kForward, kUp, uv});
      if (column == kColumns || height <= -90.0f) continue;
      dome.indices.insert(dome.indices.end(), {bottom, top, top + 1, bottom, top + 1, bottom + 1});
    }
  }
  return Share(std::move(dome));
}

}  // namespace

void PaintSky(const View& view) {
  static const SharedMesh dome = MakeDome();
  static Program program("Sky");
  const Environment& air = environment();
  Vec2 haze{-1.0f / (air.sky ? kHazeHeight : kGradientHeight), 1.0f};
  if (air.sky && !view.fog) haze = {};

  program.Use();
  program.Set("uViewProjection",
              view.viewProjection * Compose(kZero, Euler(0.0f, air.skyYaw, 0.0f), kOne));
  program.Set("uColor", Rgb(air.sky ? air.skyTint : air.zenith));
  program.Set("uFogColor", Rgb(air.fogColor));
  program.Set("uFogRange", haze);
  Bind(air.sky, Unit::Texture, Edges::Panorama);
  SetBlending(Blending::Off);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  // The dome lands exactly on the cleared depth, so it needs the GL_LEQUAL test that DrawFrame
  // sets.
  FlattenDepth(Flatten::Farthest);
  Bind(*dome);
  DrawIndexed(dome->sections[0]);
  FlattenDepth(Flatten::No);
}

}  // namespace engine::gl

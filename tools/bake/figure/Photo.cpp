/*
 * Renders textured triangles in software with a depth buffer, at twice the wanted size, and then
 * shrinks the result to smooth its edges. `Portrait` works out a camera that frames the subject
 * and leaves the drawing to `Photograph`.
 */
#include "bake/figure/Photo.h"

#include "bake/figure/Raster.h"

namespace bake::figure {
namespace {

constexpr int kOversampling = 2;
constexpr float kNearPlane = 1.0f;

/// The normal is in the camera's space.
Color Lit(Color color, Vec3 normal) {
  // Because the normal is in camera space, the lights travel with the camera and light every view
  // alike.
  const float key = std::max(Dot(normal, {-0.36f, 0.7f, -0.62f}), 0.0f);
  const float rim = Ramp(0.45f, 1.0f, Dot(normal, {0.3f, 0.93f, 0.2f}));
  // The wash of cool light lifts black steel off the shop's dark panels.
  return Lerp(color.Scaled(0.66f + 0.72f * key), Color::Hex(0xE4ECF8),
              0.03f + 0.15f * key + 0.24f * rim)
      .WithAlpha(1.0f);
}

}  // namespace

Image Photograph(const std::vector<Triangle>& triangles, const Image& texture, const Frame& camera,
                 float fieldOfView, int width, int height) {
  Image image(width * kOversampling, height * kOversampling);
  // Holds 1 / depth, so zero means infinitely far and the larger value wins.
  std::vector<float> nearness(static_cast<std::size_t>(image.width()) * image.height(), 0.0f);
  const Frame view = camera.Inverted();
  const Vec2 middle = Vec2(image.width(), image.height()) / 2.0f;
  const float focal = middle.y / std::tan(fieldOfView / 2.0f * kDegToRad);
  for (const Triangle& triangle : triangles) {
    const Corner &a = triangle.corners[0], &b = triangle.corners[1], &c = triangle.corners[2];
    const Vec3 p[] = {view.At(a.point.position), view.At(b.point.position),
                      view.At(c.point.position)};
    // Nothing is clipped: a triangle with a corner nearer than this is dropped whole, which also
    // keeps the divisions by depth valid.
    if (std::min({p[0].z, p[1].z, p[2].z}) < kNearPlane) continue;
    // Skips triangles that face away from the camera.
    if (Dot(Cross(p[1] - p[0], p[2] - p[0]), p[0]) > 0.0f) continue;
    const auto onFilm = [&](int i) { return middle + Vec2(p[i].x, -p[i].y) * (focal / p[i].z); };
    Rasterize(onFilm(0), onFilm(1), onFilm(2), image.width(), image.height(), 0.01f,
              [&](int x, int y, Vec3 w) {
                // Makes the weights correct in perspective. Halfway on film between depths 100 and
                // 300, they become 0.005 and 0.00167; divided by their sum, 0.75 and 0.25, which
                // is depth 150.
                w /= Vec3(p[0].z, p[1].z, p[2].z);
                const float here = w.x + w.y + w.z;
                if (here <= nearness[y * image.width() + x]) return;
                nearness[y * image.width() + x] = here;
                w /= here;
                image.At(x, y) =
                    Lit(texture.Sample(Weighted(w, a.uv, b.uv, c.uv)),
                        Normalized(view.rotation * Weighted(w, a.normal, b.normal, c.normal)));
              });
  }
  return image.Reduced(kOversampling);
}

Image Portrait(const std::vector<Triangle>& triangles, const Image& texture, Quat view, int width,
               int height) {
  constexpr float kFieldOfView = 5.0f;
  constexpr float kFill = 0.9f;
  Bounds bounds;
  for (const Triangle& triangle : triangles) {
    for (const Corner& corner : triangle.corners)
      bounds.Include(Inverse(view) * corner.point.position);
  }
  // The tighter of height and width decides. A subject 40 wide and 10 high in a 400 by 200 picture
  // needs max(10, 20) / 0.9 = 22.2, seen from about 255 away.
  const float span = std::max(bounds.size().y, bounds.size().x * height / width) / kFill;
  const Vec3 eye = bounds.center() - kForward * span / (kFieldOfView * kDegToRad);
  return Photograph(triangles, texture, {view * eye, view}, kFieldOfView, width, height);
}

}  // namespace bake::figure

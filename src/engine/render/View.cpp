/*
 * Turns a camera into the matrix, axes and six clipping planes of one pass, and tests boxes
 * against those planes. The constructor hands its matrix to SetProjection, which keeps matrix and
 * planes in step; replacing the matrix directly would leave the tests using old planes. Two
 * helpers move boxes and measure the distance to them.
 */
#include "engine/render/View.h"

#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"

namespace engine {
namespace {
constexpr float kOrdinaryFieldOfView = 50.0f;
}

View::View(const Camera& camera, bool upsideDown)
    : eye(camera.object().position()),
      right(camera.object().right()),
      up(camera.object().up()),
      forward(camera.object().forward()),
      layers(camera.layers),
      orthographic(camera.orthographic),
      flipped(upsideDown),
      fog(camera.fog && !camera.orthographic && environment().fog) {
  // A field of view of 25 gives 0.5; anything from 50 upwards gives 1, so a wide view never counts
  // as farther away.
  if (!orthographic) zoom = Clamp(camera.fieldOfView / kOrdinaryFieldOfView, 0.02f, 1.0f);
  Mat4 projection = camera.projectionMatrix();
  if (flipped) projection[1][1] = -projection[1][1];
  SetProjection(projection * camera.viewMatrix());
}

void View::SetProjection(const Mat4& worldToClip) {
  viewProjection = worldToClip;
  const Mat4 rows = glm::transpose(worldToClip);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    // A point is inside when each of its clip coordinates lies between -w and w, so each plane is
    // the matrix's last row plus or minus another. The planes are not normalised: only the sign of
    // a result means something, not its size.
    planes[axis * 2] = rows[3] + rows[static_cast<int>(axis)];
    planes[axis * 2 + 1] = rows[3] - rows[static_cast<int>(axis)];
  }
}

bool View::Sees(const Bounds& box) const {
  const Vec3 center = box.center();
  const Vec3 half = box.size() * 0.5f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // Tests the corner farthest along the plane's normal; if even that is behind, the whole box is
    // out. A box near a corner of the view may pass although it is outside, but none that is
    // visible is refused.
    return Dot(Vec3(plane), center) + Dot(glm::abs(Vec3(plane)), half) + plane.w >= 0.0f;
  });
}

Bounds Transformed(const Bounds& box, const Mat4& transform) {
  const Vec3 center = transform * Vec4(box.center(), 1.0f);
  const Vec3 half = box.size() * 0.5f;
  Vec3 reach;
  // Taking absolute values adds up the worst case of all eight corners: a square of half side 1
  // turned by 45 degrees reaches about 1.41. The transform must be affine, as nothing divides by
  // w.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(transform[axis])) * half[axis];
  return {center - reach, center + reach};
}

float DistanceToBox(const Bounds& box, Vec3 point) {
  // Clamping gives the box's nearest point, which is the point itself when inside, so the distance
  // there is 0.
  return Distance(point, glm::clamp(point, box.min, box.max));
}

}  // namespace engine

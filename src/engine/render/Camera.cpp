/*
 * Keeps a list of the attached cameras and turns a camera's settings into matrices, points and
 * rays. OnAttach adds to the list and the destructor removes, so a disabled camera stays in it.
 * The conversions share HalfExtent, which reads aspect and so pixelRect, and therefore follow a
 * new screen or target size at once.
 */
#include "engine/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/Application.h"

namespace engine {
namespace {

std::vector<Camera*> cameras;

float VerticalAngle(const Camera& camera) {
  return Clamp(camera.fieldOfView, 1.0f, 179.0f) * kDegToRad;
}

/// Half the width and height of what the camera sees at that depth.
Vec2 HalfExtent(const Camera& camera, float depth) {
  // At 60 degrees and depth 10 this is tan(30°) * 10, about 5.77. An orthographic camera ignores
  // the depth.
  const float height = camera.orthographic ? camera.orthographicSize
                                           : std::tan(VerticalAngle(camera) * 0.5f) * depth;
  return {height * camera.aspect(), height};
}

}  // namespace

Camera::~Camera() { std::erase(cameras, this); }
void Camera::OnAttach() { cameras.push_back(this); }

// The first enabled match in order of attaching wins, then the first disabled one.
Camera* Camera::Main() {
  Camera* disabled = nullptr;
  for (Camera* camera : cameras) {
    if (!camera->object().active() || camera->object().tag() != kMainTag) continue;
    if (camera->enabled()) return camera;
    if (!disabled) disabled = camera;
  }
  return disabled;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> running = cameras;
  std::erase_if(running, [](const Camera* camera) { return !camera->running(); });
  // Stable, so cameras of equal order draw in the order they were attached.
  std::ranges::stable_sort(running, {}, &Camera::order);
  return running;
}

Rect Camera::pixelRect() const {
  const Vec2 whole = target ? target.size() : app::ScreenSize();
  return {viewport.min * whole, viewport.size * whole};
}

float Camera::aspect() const {
  const Vec2 size = pixelRect().size;
  // The floor of one pixel keeps an empty area from causing a division by zero.
  return std::max(size.x, 1.0f) / std::max(size.y, 1.0f);
}

Mat4 Camera::viewMatrix() const {
  // A point p becomes back * (p - position), which is why the position is turned as well.
  const Quat back = Inverse(object().rotation());
  return Compose(back * -object().position(), back, kOne);
}

Mat4 Camera::projectionMatrix() const {
  if (!orthographic) {
    return glm::perspectiveLH_NO(VerticalAngle(*this), aspect(), nearPlane, farPlane);
  }
  const Vec2 half = HalfExtent(*this, 0.0f);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
  const Vec3 local = object().InverseTransformDirection(point - object().position());
  const Vec2 half = HalfExtent(*this, local.z);
  // In perspective the view shrinks to nothing at the camera's own depth, so the middle stands in
  // for a division by zero.
  if (half.y == 0.0f) return {0.5f, 0.5f, local.z};
  return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 share = WorldToViewport(point);
  const Rect area = pixelRect();
  return {area.min + Vec2(share) * area.size, share.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
  const Vec3 local{(Vec2(point) * 2.0f - 1.0f) * HalfExtent(*this, point.z), point.z};
  return object().position() + object().TransformDirection(local);
}

Ray Camera::ViewportRay(Vec2 point) const {
  // Orthographic rays run parallel; perspective ones lean by the offset at depth 1.
  const Vec2 lean = orthographic ? Vec2() : (point * 2.0f - 1.0f) * HalfExtent(*this, 1.0f);
  return {ViewportToWorld({point, nearPlane}),
          object().TransformDirection(Normalized(Vec3(lean, 1.0f)))};
}

Ray Camera::ScreenRay(Vec2 point) const {
  const Rect area = pixelRect();
  return ViewportRay((point - area.min) / area.size);
}

}  // namespace engine

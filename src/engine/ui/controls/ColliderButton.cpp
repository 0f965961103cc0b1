/*
 * Finds the scene button under a screen point by casting a ray from each camera that covers it,
 * the frontmost first.
 */
#include "engine/ui/controls/ColliderButton.h"

#include "engine/core/Backwards.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace engine {

ColliderButton* ColliderButton::At(Vec2 screenPoint) {
  // Spares the cameras and the ray when no button is running.
  if (runningCount_ == 0) return nullptr;
  const std::vector<Camera*> cameras = Camera::All();
  for (const Camera* camera : Backwards(cameras)) {
    if (camera->target || !camera->pixelRect().Contains(screenPoint)) continue;
    const Ray ray = camera->ScreenRay(screenPoint);
    const auto hit = physics::Raycast(ray.origin, ray.direction, camera->farPlane,
                                      camera->layers & physics::kQueryLayers);
    if (!hit) continue;
    ColliderButton* button = hit->object().GetInParents<ColliderButton>();
    // The first hit settles it: a collider without a running button hides what is behind it, even
    // from the cameras further back.
    return button && button->running() ? button : nullptr;
  }
  return nullptr;
}

}  // namespace engine

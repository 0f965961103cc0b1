/*
 * Casts a ray from the main camera through each touch that began this frame outside the interface,
 * and sends a press to the object of the nearest collider hit.
 */
#include "engine/physics/Pointing.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace engine::physics {

void PressCollidersUnderPointer() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (const Touch& touch : input::Touches()) {
    if (touch.phase != TouchPhase::Began || ui::IsOverUi(touch.id)) continue;
    const Ray ray = camera->ScreenRay(touch.position);
    if (const auto hit = Raycast(ray.origin, ray.direction)) {
      hit->object().Send(&PointerPressable::OnPointerPress);
    }
  }
}

}  // namespace engine::physics

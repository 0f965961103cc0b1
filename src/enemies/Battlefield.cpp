/*
 * Answers small questions about the mission and scene and keeps no state of its own. An absent HUD
 * or camera is a normal case here, not an error.
 */
#include "enemies/Battlefield.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Tags.h"
#include "missions/GUIManagerInGame.h"
#include "player/camera/CameraKick.h"
#include "player/feedback/CanvasBloodEffects.h"

namespace game {

bool MissionFailed() {
  const Handle<GUIManagerInGame>& hud = GUIManagerInGame::instance;
  return hud && hud->stateGame == GUIManagerInGame::FAILED;
}

// The main camera's CameraKick is asked first; the tag search is used when any link of that chain
// is empty.
Object* FindPlayer() {
  const Camera* camera = Camera::Main();
  const CameraKick* kick = camera ? camera->object().Get<CameraKick>() : nullptr;
  return kick && kick->playerObj ? kick->playerObj.get() : scene::FindWithTag(tags::kPlayer);
}

void PointOutShooter(const Object& player, Vec3 shooter) {
  if (CanvasBloodEffects::instance) {
    CanvasBloodEffects::instance->EnableIndicator(BearingFrom(player, shooter));
  }
}

bool InViewCone(const Object& watcher, Vec3 point, float viewAngle) {
  // The vector runs from the point back to the watcher, so a point dead ahead gives 180 degrees,
  // not 0. With a viewAngle of 120 the angle must exceed (360 - 120) / 2 = 120, which admits
  // points less than 60 degrees off the facing.
  return Angle(watcher.forward(), watcher.position() - point) > (360.0f - viewAngle) * 0.5f;
}

float PitchTo(Vec3 from, Vec3 to) {
  // Rounding can push a unit vector's y just past 1, where asin gives NaN, hence the clamp.
  return std::asin(Clamp(Normalized(to - from).y, -1.0f, 1.0f)) * (180.0f / 3.14f);
}

void HideMeshes(Object& object) {
  for (MeshRenderer* mesh : object.GetAllInChildren<MeshRenderer>()) mesh->SetEnabled(false);
}

}  // namespace game

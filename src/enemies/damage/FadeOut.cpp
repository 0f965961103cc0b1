/*
 * Fades a body over several frames and then destroys it. EnableFading waits, StartFading runs the
 * routine, and Fade awaits FadeAway, which RagdollManager shares.
 */
#include "enemies/damage/FadeOut.h"

#include "engine/render/MeshRenderer.h"

namespace game {

void FadeOut::EnableFading() { After(5.0f, &FadeOut::StartFading); }

void FadeOut::StartFading() { Run(&FadeOut::Fade); }

Routine FadeOut::Fade() {
  co_await FadeAway(object(), bodyFadeTime);
  (object().parent() ? *object().parent() : object()).Destroy();
}

Routine FadeAway(Handle<Object> body, float seconds) {
  const std::vector<MeshRenderer*> found = body->GetAllInChildren<MeshRenderer>();
  // Handles replace the raw pointers because a mesh may be destroyed between frames.
  const std::vector<Handle<MeshRenderer>> meshes(found.begin(), found.end());
  // With 5 seconds in all and 3 left, alpha is 0.6. A time of 0 skips the loop, so nothing is
  // divided by it.
  for (float left = seconds; left > 0.0f; left -= time::Delta()) {
    for (const Handle<MeshRenderer>& mesh : meshes) {
      if (mesh) mesh->SetAlpha(left / seconds);
    }
    co_await NextFrame();
  }
}

}  // namespace game

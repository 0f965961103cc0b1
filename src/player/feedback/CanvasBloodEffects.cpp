/*
 * Switches the blood overlay along with the direction marks, and starts the knife-kill animation.
 */
#include "player/feedback/CanvasBloodEffects.h"

#include "engine/animation/Animator.h"

namespace game {

void CanvasBloodEffects::PlayKnfieKillAnimation() {
  if (knifeKillAnimator) knifeKillAnimator->SetInt("animState", 1);
}

void CanvasBloodEffects::Update() {
  // Called even without an animator, because it also runs the timers down.
  const bool underFire = ShowLit();
  if (healthBloodAnimator) healthBloodAnimator->SetInt("animstate", underFire ? 1 : 0);
}

}  // namespace game

/*
 * Changes poses in two steps: Take starts the lead-in, and Settle turns it into the held pose.
 */
#include "enemies/soldiers/SoldierPose.h"

#include "engine/animation/Animator.h"

namespace game::pose {

void Take(engine::Animator& animator, int leadIn, int held) {
  if (animator.GetInt(kState) != held) animator.SetInt(kState, leadIn);
}

void Settle(engine::Animator& animator, int leadIn, int held) {
  if (animator.GetInt(kState) == leadIn) animator.SetInt(kState, held);
}

}  // namespace game::pose

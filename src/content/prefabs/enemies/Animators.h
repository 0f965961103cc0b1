#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Common.h"

// Each adds its state machine beside a person's Model.
namespace game {

/// Standing, walking and running: all that the boss does.
Animator& AddWalkerAnimator(Object& model);
Animator& AddSoldierAnimator(Object& model);
Animator& AddGunnerAnimator(Object& model);
Animator& AddSniperAnimator(Object& model);

}  // namespace game

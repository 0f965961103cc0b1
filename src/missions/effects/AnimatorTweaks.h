#pragma once

#include "engine/animation/Animator.h"
#include "foundation/Common.h"

namespace game {

/// Starts an animator late and at a speed of its own, so that like props do not move in step.
class AnimatorPropertiesSetter final : public Component {
 public:
  Handle<Animator> MyAnimator;
  float RandomActivationTime = 0.0f;  ///< The longest wait.
  bool isAllowedToChangeSAnimSpeed = true;

  void ActivateNow() { MyAnimator->SetEnabled(true); }

 private:
  void Start() override {
    After(random::Range(0.0f, RandomActivationTime), &AnimatorPropertiesSetter::ActivateNow);
    if (isAllowedToChangeSAnimSpeed) MyAnimator->speed = random::Range(0.15f, 0.75f);
  }
};

/// Blinks whenever it is shown.
class SelectionImageBlink final : public Component {
 private:
  void OnEnable() override { object().Require<Animator>().Play("SelectionImageBlink"); }
};

/// Sets the speed of the animator beside it.
class StripAnimSpeed final : public Component {
 public:
  float speed = 0.0f;

 private:
  void Start() override { object().Require<Animator>().speed = speed; }
};

}  // namespace game

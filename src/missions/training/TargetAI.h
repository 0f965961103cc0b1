#pragma once

#include "foundation/Common.h"

namespace engine {
class Animator;
}

namespace game {

class TutorialManager;

/// A pop-up target of the training level. It is a scene root.
class TargetAI final : public Component {
 public:
  bool isOn = false;  ///< Up, or about to rise.
  bool isDead = false;

  /// Raises it after a random delay.
  void Spawn();
  void ApplyDamage();

 private:
  void Update() override;

  Handle<TutorialManager> tutManager_;
  Handle<Animator> anim_;
  int waveNumber_ = 0;
  float timer_ = 0.0f;
};

/// On the parts of a target that can be hit.
class TargetDamage final : public Component {
 public:
  void ApplyDamage();
};

}  // namespace game

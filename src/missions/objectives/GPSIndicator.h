#pragma once

#include "foundation/Common.h"

namespace game {

/// The HUD's arrow, which points the player at the current goal.
class GPSIndicator final : public Component {
 public:
  static inline Handle<GPSIndicator> instance;

  Handle<Object> arrow;
  Handle<Object> player;
  Handle<Object> target;
  bool isActive = false;

  void EnableGPSIndicator(Handle<Object> targetTransform);
  void DisableGPSIndicator();

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;
};

}  // namespace game

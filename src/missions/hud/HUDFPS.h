#pragma once

#include "foundation/Common.h"

namespace game {

/// The smoothed frame rate, by which enemies time their tracers.
class HUDFPS final : public Component {
 public:
  static inline Handle<HUDFPS> instance;

  float deltaTime = 0.0f;
  int time = 0;  ///< Whole seconds since the scene was loaded.
  float fps = 60.0f;

 private:
  void Awake() override { instance = this; }
  void Update() override;
};

}  // namespace game

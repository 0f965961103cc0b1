#pragma once

#include "foundation/Common.h"

namespace game {

/// A lift that shuttles between where it starts and the height of `pointB`, below.
class MovingElevator final : public Component {
 public:
  Handle<Object> pointB;
  float speed = 1.0f;  ///< Metres in a sixtieth of a second.
  float direction = 1.0f;

 private:
  void Start() override { top_ = object().position().y; }
  void Update() override;

  float top_ = 0.0f;
};

/// A platform that shuttles between the z of two points, along the diagonal on which x falls.
class MovingPlatform final : public Component {
 public:
  Handle<Object> pointA;
  Handle<Object> pointB;
  float speed = 1.0f;  ///< Metres in a sixtieth of a second, along each axis.
  float direction = 1.0f;

 private:
  void Update() override;
};

}  // namespace game

#pragma once

#include "foundation/Common.h"

namespace game {

/// A ring of marks around the crosshair, each lit for a while by something in its direction.
class DirectionIndicators : public Component {
 public:
  explicit DirectionIndicators(float seconds) : onTime(seconds) {}

  /// Clockwise; the first covers the sector that begins straight ahead.
  std::vector<Handle<Object>> fireIndicators;
  float onTime;

  /// Degrees to the right of straight ahead.
  void EnableIndicator(float angle);

 protected:
  /// Runs the timers down; true while any mark is lit.
  bool ShowLit();

 private:
  void Start() override;

  std::vector<float> indicatorTimer;
};

/// The angle for EnableIndicator: negative for a point on the viewer's left.
float BearingFrom(const Object& viewer, Vec3 point);

}  // namespace game

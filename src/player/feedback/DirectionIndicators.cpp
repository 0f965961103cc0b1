/*
 * Keeps one countdown for each mark: EnableIndicator starts the one that covers an angle, and
 * ShowLit shows the marks and runs the time down.
 */
#include "player/feedback/DirectionIndicators.h"

namespace game {

void DirectionIndicators::Start() {
  indicatorTimer.assign(fireIndicators.size(), 0.0f);
  ShowLit();
}

void DirectionIndicators::EnableIndicator(float angle) {
  const int count = static_cast<int>(indicatorTimer.size());
  const int angleGap = count > 0 ? 360 / count : 0;
  if (angleGap == 0) return;
  angle = std::fmod(angle, 360.0f);
  // With 8 marks the gap is 45, so -30 becomes 330 and lights mark 7. With 7 marks the gap is 51,
  // and 358 falls past the last mark and is dropped.
  const int index = Truncate(angle < 0.0f ? angle + 360.0f : angle) / angleGap;
  if (index < count) indicatorTimer[index] = std::max(indicatorTimer[index], onTime);
}

bool DirectionIndicators::ShowLit() {
  bool anyLit = false;
  for (std::size_t i = 0; i < indicatorTimer.size(); ++i) {
    // Read before the countdown, so even a very short time shows for one frame.
    const bool lit = indicatorTimer[i] > 0.0f;
    indicatorTimer[i] = std::max(0.0f, indicatorTimer[i] - time::Delta());
    fireIndicators[i]->SetActive(lit);
    anyLit |= lit;
  }
  return anyLit;
}

float BearingFrom(const Object& viewer, Vec3 point) {
  const Vec3 line = point - viewer.position();
  return Angle(viewer.forward(), line) * Sign(Cross(viewer.forward(), line).y);
}

}  // namespace game

/*
 * Records the player's side of a passage from the order in which its zones are entered.
 */
#include "missions/scenery/BeforeAfterSystem.h"

#include "foundation/Tags.h"

namespace game {

void BeforeAfterPoint::OnTriggerEnter(Collider& other) {
  if (other.object().tag() == tags::kPlayer) baSystem->PointTrigger(pointType);
}

void BeforeAfterSystem::PointTrigger(BeforeAfterPoint::PointType pointType) {
  using enum BeforeAfterPoint::PointType;
  // A side counts only straight after the centre: before, center, after sets isAfterPoint, while
  // before, after changes nothing.
  if (pointType != center && centerTrigger_) {
    isAfterPoint = pointType == after;
    isBeforePoint = pointType == before;
  }
  centerTrigger_ = pointType == center;
}

}  // namespace game

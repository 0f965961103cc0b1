/*
 * Decides once, on waking, whether a harbour prop stays in the scene, by the mission and, for
 * k_SeaPortSniper, by what its cover point can see.
 */
#include "missions/scenery/SeaportPropHider.h"

#include <algorithm>

#include "enemies/cover/CoverParent.h"
#include "engine/physics/Physics.h"
#include "missions/CurrentMission.h"

namespace game {

void SeaportPropHider::Awake() {
  const int index = NumberOf(CurrentMission()) - NumberOf(AllMissions::k_SeaPortFirst);
  // Outside the range of positions the prop stays, and hiddenIn is not consulted.
  if (index < 0 || index >= std::ssize(positions)) return;
  bool hidden = std::ranges::count(hiddenIn, CurrentMission()) > 0;
  if (MissionIs(AllMissions::k_SeaPortSniper) && positions[index]) {
    const CoverParent* cover = object().GetInChildren<CoverParent>();
    // This test can only add to hiddenIn; a prop without a cover point skips it.
    if (cover && !CanSeeTarget(cover->object(), positions[index]->position())) hidden = true;
  }
  if (hidden) object().SetActive(false);
}

bool SeaportPropHider::CanSeeTarget(const Object& coverPoint, Vec3 targetPosition) const {
  if (physics::Linecast(coverPoint.position(), targetPosition, searchMask)) return false;
  return Angle(coverPoint.forward(), coverPoint.position() - targetPosition) > 0.0f;
}

}  // namespace game

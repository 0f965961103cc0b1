/*
 * Gathers the cover spots once at start and searches them on request. A search does not reserve
 * its result: the spot stays on offer until its OccupyCoverPoint is called.
 */
#include "enemies/cover/CoverPointsManager.h"

#include "foundation/Tags.h"

namespace game {

void CoverPointsManager::Start() {
  for (const Object* tagged : scene::FindAllWithTag(tags::kCoverPoint)) {
    const Handle<CoverParent> spot = tagged->Get<CoverParent>();
    // Spots already in the list are not added twice.
    if (spot && std::ranges::count(coverPoints, spot) == 0) coverPoints.push_back(spot);
  }
}

CoverParent* CoverPointsManager::CoverValidAndAvailable(Vec3 aiPosition, Vec3 targetPosition,
                                                        float shootRange) const {
  CoverParent* best = nullptr;
  // Starting from the distance to the target rules out any spot farther away than the target
  // itself.
  float toBeat = Distance(aiPosition, targetPosition);
  for (const Handle<CoverParent>& spot : coverPoints) {
    if (!spot || spot->occupied) continue;
    const Vec3 position = spot->object().position();
    const float distance = Distance(aiPosition, position);
    // With the target 20 m away, a spot 8 m from the soldier and 14 m from the target passes; one
    // 6 m from him but 5 m from the target is refused as lying on the wrong side.
    if (distance < toBeat && distance < Distance(targetPosition, position) &&
        spot->CanSeeTarget(shootRange, targetPosition) &&
        spot->CanSeeTarget(shootRange, aiPosition)) {
      best = spot.get();
      toBeat = distance;
    }
  }
  return best;
}

void CoverPointsManager::RemoveCoverPoint(CoverParent& spot) {
  // The spot leaves the list before its object is destroyed.
  std::erase(coverPoints, &spot);
  Object* group = spot.object().parent();
  (group ? *group : spot.object()).Destroy();
}

}  // namespace game

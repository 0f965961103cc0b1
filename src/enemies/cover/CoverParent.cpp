/*
 * Picks the hiding place at a cover spot and tests what the spot can see. CoverPointsManager
 * chooses among spots with CanSeeTarget and skips those that OccupyCoverPoint has marked, until
 * ReleaseCoverPoint frees them.
 */
#include "enemies/cover/CoverParent.h"

#include "enemies/cover/CoverPointsManager.h"
#include "engine/physics/Physics.h"

namespace game {

Vec3 CoverParent::GetValidChild(Vec3 playerPosition) const {
  // Starting from the spot itself gives a valid answer even without children. With the player 10 m
  // from the spot and children 9 m and 12 m from him, the one at 12 m wins.
  Vec3 farthest = object().position();
  for (const Object* point : object().Tree()) {
    if (Distance(point->position(), playerPosition) > Distance(farthest, playerPosition)) {
      farthest = point->position();
    }
  }
  return farthest;
}

Vec3 CoverParent::OccupyCoverPoint(Vec3 playerPosition) {
  occupied = true;
  return GetValidChild(playerPosition);
}

bool CoverParent::CanSeeTarget(float shootRange, Vec3 targetPosition) const {
  const Vec3 position = object().position();
  const Handle<CoverPointsManager>& manager = CoverPointsManager::instance;
  // Without a manager the mask is 0, so no layer blocks the line.
  return Distance(position, targetPosition) <= shootRange &&
         !physics::Linecast(position, targetPosition, manager ? manager->searchMask : 0) &&
         Angle(object().forward(), position - targetPosition) > 0.0f;
}

}  // namespace game

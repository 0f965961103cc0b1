#pragma once

#include "foundation/Common.h"

namespace game {

/// A place to fight from. The object looks over the cover; its children are where a soldier hides.
class CoverParent final : public Component {
 public:
  bool occupied = false;

  /// The stand point farthest from the player.
  Vec3 GetValidChild(Vec3 playerPosition) const;
  Vec3 OccupyCoverPoint(Vec3 playerPosition);
  void ReleaseCoverPoint() { occupied = false; }
  bool CanSeeTarget(float shootRange, Vec3 targetPosition) const;
};

}  // namespace game

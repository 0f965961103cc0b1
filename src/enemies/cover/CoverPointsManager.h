#pragma once

#include "enemies/cover/CoverParent.h"

namespace game {

/// Lists the scene's cover spots and chooses one for a soldier.
class CoverPointsManager final : public Component {
 public:
  static inline Handle<CoverPointsManager> instance;

  /// The spots tagged "coverPoint" are added at start.
  std::vector<Handle<CoverParent>> coverPoints;
  LayerMask searchMask = 0;  ///< What blocks a spot's view.

  /// The nearest free spot that is on the soldier's side and sees both him and his target.
  CoverParent* CoverValidAndAvailable(Vec3 aiPosition, Vec3 targetPosition, float shootRange) const;
  /// Destroys the spot's parent too: the cover is gone.
  void RemoveCoverPoint(CoverParent& spot);

 private:
  void Awake() override { instance = this; }
  void Start() override;
};

}  // namespace game

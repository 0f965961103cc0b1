#pragma once

#include <array>

#include "foundation/Common.h"
#include "foundation/state/Enumerations.h"

namespace game {

/// Hides one prop in some of the harbour's day missions. In the warehouse defence it also hides a
/// prop whose cover point cannot see the warehouse.
class SeaportPropHider final : public Component {
 public:
  std::vector<AllMissions> hiddenIn;
  /// What the enemies aim at in each day mission, from k_SeaPortFirst on.
  std::array<Handle<Object>, 7> positions;
  LayerMask searchMask = 0;  ///< What blocks sight.

  bool CanSeeTarget(const Object& coverPoint, Vec3 targetPosition) const;

  /// The colliders that block its sight wake first.
  int priority() const override { return 10; }

 private:
  void Awake() override;
};

}  // namespace game

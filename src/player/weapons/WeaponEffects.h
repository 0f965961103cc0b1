#pragma once

#include <map>

#include "engine/physics/Physics.h"
#include "player/RigPart.h"
#include "player/Sounds.h"

namespace game {

/// The sound, the spray and the mark of a hit, by the tag of what was struck.
class WeaponEffects final : public RigPart {
 public:
  struct Impact {
    Prefab effect;
    SoundList sounds;
    std::vector<Prefab> marks;
  };
  struct SurfaceImpacts {
    Impact gun;
    Impact melee;
  };

  /// By surface tag. "Dirt" also stands for any tag that is not listed.
  std::map<std::string, SurfaceImpacts, std::less<>> surfaces;

  void ImpactEffects(const RayHit& hit);
  void BulletMarks(const RayHit& hit);

 private:
  const Impact* ImpactOn(const Object& struck) const;
};

}  // namespace game

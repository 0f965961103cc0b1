#pragma once

#include "foundation/Common.h"

namespace game {

class WeaponRepository;

/// Counts the shipments of the first harbour mission; each wave brings one.
class WeaponRepositoryManager final : public Component {
 public:
  /// Empty in every other mission.
  static inline Handle<WeaponRepositoryManager> instance;

  std::vector<Handle<WeaponRepository>> weaponObjects;
  int weaponObjectsCount = 0;  ///< Shipments left.

  void ShowShipment(int index);
  void WeaponRepositoryDestroyed();

 private:
  void Awake() override;
  void Start() override;
};

}  // namespace game

#pragma once

#include "foundation/Common.h"

namespace game {

class Hit;

/// One weapon shipment, made of the Hit parts below it. A single blast destroys all of it.
class WeaponRepository final : public Component {
 public:
  /// Removed with the shipment.
  std::vector<Handle<Object>> destroyables;
  bool destroyed = false;

  void DestroyWeaponRepository();

 private:
  void Start() override;

  std::vector<Handle<Hit>> blockageObjects_;
};

}  // namespace game

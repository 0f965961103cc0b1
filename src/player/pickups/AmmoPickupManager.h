#pragma once

#include "foundation/Common.h"

namespace game {

/// A pool of ammunition pickups.
class AmmoPickupManager final : public Component {
 public:
  static inline Handle<AmmoPickupManager> instance;

  std::vector<Handle<Object>> ammoPickupPool;

  /// Shows a spare one; null when all are out.
  Object* GetPickupFromPool();
  void ReturnBulletToPool(Handle<Object> pickup, float seconds);

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void PutAway(Handle<Object> pickup);
};

}  // namespace game

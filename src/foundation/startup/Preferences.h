#pragma once

#include "foundation/Common.h"

namespace game {

/// Opens every gun of the older menus at each start.
class Preferences final : public Component {
 public:
  static inline Handle<Preferences> instance;

  static void UnlockAllGuns();

 private:
  void Awake() override { instance = this; }
  void Start() override { UnlockAllGuns(); }
  void OnApplicationQuit() override;
};

}  // namespace game

#pragma once

#include <array>

#include "foundation/Common.h"

namespace game {

/// Fits a harbour scene to the mission at hand. Groups should start hidden.
class MissionObjectsEnable final : public Component {
 public:
  struct NightObjects {
    std::vector<Handle<Object>> show;  ///< Hidden in the other missions.
    std::vector<Handle<Object>> hide;  ///< Left alone in the other missions.
  };

  /// One group for each day mission, from k_SeaPortFirst on.
  std::array<Handle<Object>, 7> seaportObjects;
  /// From k_SeaPortNight_CarGunners on.
  std::array<NightObjects, 5> seaportNightObjects;

 private:
  void Awake() override;
};

}  // namespace game

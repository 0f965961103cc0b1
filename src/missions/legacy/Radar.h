#pragma once

#include "foundation/Common.h"

namespace game {

/// The older radar: a blip over each body that was in the scene when it woke, for a camera that
/// sees only the radar layer. Far ones show on its rim.
class Radar final : public Component {
 public:
  Prefab radarprefab;
  float switchDistance = 0.0f;  ///< The radius of the rim.

  void DestroypreviousRadarPrefabs();

 private:
  struct Track {
    Handle<Object> blip;
    Handle<Object> borderBlip;
  };

  void Awake() override;
  void Update() override;
  void createRadarObjects();
  /// Ends with the radar's object being hidden, and the radar then never starts.
  Routine StartRadar();
  Object& AddBlip(Object& tracked, std::string name) const;

  std::vector<Track> tracks_;
  bool startradar_ = false;
};

}  // namespace game

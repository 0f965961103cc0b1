#pragma once

#include "engine/math/Geometry.h"
#include "engine/render/Texture.h"
#include "foundation/Common.h"

namespace game {

/// The older HUD, drawn in immediate mode. No scene of the campaign holds one, but gameplay still
/// writes its flags.
class GUI_Controller final : public Component {
 public:
  static inline bool resume = false;
  static inline bool missionfailed = false;
  static inline bool missionSuccess = false;
  static inline bool gameover = true;
  static inline bool gamestart = true;
  static inline int magzenebullets = 0;
  static inline int totalbullets = 0;
  static inline float health = 0.0f;
  static inline int KilledAnimals = 0;
};

}  // namespace game

#include "missions/hud/HUDFPS.h"

namespace game {

void HUDFPS::Update() {
  deltaTime += (engine::time::Delta() - deltaTime) * 0.1f;
  time = Truncate(engine::time::SinceSceneLoad());
  // A long pause wears the average down to nothing.
  if (std::isfinite(1.0f / deltaTime)) fps = 1.0f / deltaTime;
}

}  // namespace game

/*
 * Lays a cover over the whole screen and gives it to the fader component as its image.
 */
#include "content/screens/startup/Fader.h"

#include "content/screens/kit/Kit.h"

namespace game {

LevelLoadFade_New& BuildFader(int order) {
  Object& screen = kit::AddScreen("Fader", order);
  auto& fader = screen.Add<LevelLoadFade_New>();
  fader.m_image = kit::AddColor(screen, "Cover", kit::Fill(), colors::kClear);
  return fader;
}

}  // namespace game

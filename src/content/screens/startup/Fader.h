#pragma once

#include "foundation/LevelLoadFade_New.h"

namespace game {

/// The fader that every mission scene needs: a screen of its own at that order, clear at first.
LevelLoadFade_New& BuildFader(int order = 50);

}  // namespace game

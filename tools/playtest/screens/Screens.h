#pragma once

#include "playtest/Session.h"

namespace playtest {

struct ScreensOptions {
  std::string folder;
  std::string language = "English";  ///< Picked by touch in the first start's chooser.
  Vec2 size{1280.0f, 720.0f};
};

/// Goes from the splash through every screen and popup of the menu by touches, and saves a
/// picture of each. Returns the number of pictures; the errors logged on the way are counted by
/// the log.
int SaveScreens(const ScreensOptions& options);

}  // namespace playtest

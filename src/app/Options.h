#pragma once

#include <optional>
#include <string>

#include "engine/platform/Window.h"

namespace game {

inline constexpr const char* kGameName = "Iron Meadows";

/// What the command line asks for.
struct Options {
  std::string dataFolder;
  std::string settingsFile;  ///< Empty for the one in the data folder, if there is one.
  engine::Window::Options window{.title = kGameName, .icon = "UI/Icon"};
  bool timeFirstPicture = false;
};

/// Empty once it has printed the help or the version. Throws, with one line, on a bad option.
std::optional<Options> ParseOptions(int argc, char** argv);

}  // namespace game

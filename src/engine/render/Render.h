#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

/// Drawing as a whole.
namespace engine::render {

inline constexpr int kLowQuality = 0;
/// Adds the sun's shadow map.
inline constexpr int kHighQuality = 1;

int Quality();
void SetQuality(int level);

/// What the latest picture took.
struct Statistics {
  int triangles = 0;
  int drawCalls = 0;
};
Statistics LastFrame();

/// Pixels in memory: four bytes each, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  Color At(int x, int y) const;
  /// A JPEG if the name ends in ".jpg", else a PNG. Throws when the file cannot be written.
  void Save(const std::string& file) const;
};

/// Draws the scene and the interface as they are now, at app::ScreenSize(). It needs no window and
/// no display: the first call starts a driver if none runs, and throws if there is none.
Picture Capture();
inline void SaveScreenshot(const std::string& file) { Capture().Save(file); }
/// The same drawing without the copy; it returns when the picture is finished. For timing.
void DrawOffscreen();

/// Whether anybody is watching: a window is open.
bool HasWindow();
/// The graphics driver's name; empty while none runs.
std::string DriverName();

/// Forgets the models and pictures that the current scene has not used.
void ReleaseUnused();

}  // namespace engine::render

#pragma once

#include "bake/kit/Image.h"

namespace bake::story {

/// A short film, given as its picture and its sound at each moment.
struct Film {
  int width;
  int height;
  float seconds;
  std::function<Image(float time)> picture;
  std::function<float(float time)> sound;  ///< From -1 to 1.

  /// Writes `path`, with its extension, as H.264 and AAC in an MP4 file.
  void Save(const std::string& path) const;
};

}  // namespace bake::story

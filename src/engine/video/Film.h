#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/video/Track.h"

namespace engine::video {

/// An open MP4 file.
class Film {
 public:
  static constexpr int kChannels = Track::kChannels;

  /// Throws std::runtime_error when the file is not a film.
  explicit Film(const std::string& file);
  ~Film();

  /// All of its sound, interleaved at that rate; empty for a silent film.
  std::vector<std::int16_t> ReadSound(int sampleRate) const;
  /// Decodes on to the picture shown at that time. False once the film is over.
  bool AdvanceTo(float seconds);
  /// Empty before the first advance.
  const Texture& picture() const { return picture_; }

 private:
  std::string file_;
  /// The decoders' library, held open by every film, and so let go of before it.
  std::shared_ptr<void> decoders_;
  std::unique_ptr<Track> pictures_;
  double nextPicture_ = 0.0;  ///< When the picture being shown has had its time.
  std::vector<std::uint8_t> pixels_;
  Texture picture_;
};

}  // namespace engine::video

#pragma once

#include <cstdint>
#include <vector>

namespace engine::video {

/// One stream of a film file, decoded frame by frame. The decoders live in a library of their own
/// that is loaded only while a film is open: the libraries that they need in turn would otherwise
/// take room all game long.
class Track {
 public:
  enum class Kind { Pictures, Sound };
  static constexpr int kChannels = 2;

  virtual ~Track() = default;

  /// Whether the file has a stream of its kind; the rest does nothing without one.
  virtual bool exists() const = 0;
  /// False at the end, or where the file is damaged; the last frame then stays.
  virtual bool Next() = 0;
  virtual double frameSeconds() const = 0;
  /// The current picture, four bytes a pixel, top row first; false if it cannot be converted.
  virtual bool CopyPicture(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
  /// The current sound, interleaved in kChannels at that rate.
  virtual void AppendSound(std::vector<std::int16_t>& samples, int sampleRate) = 0;
};

/// What the decoders' library exports under kOpenTrack. Throws std::runtime_error when the file is
/// not a film, or has pictures larger than `largestSide` squared.
using OpenTrack = Track* (*)(const char* file, Track::Kind kind, int largestSide);
inline constexpr char kOpenTrack[] = "OpenFilmTrack";
/// Its file, beside the programs.
inline constexpr char kDecodersFile[] = "film-decoders.so";

}  // namespace engine::video

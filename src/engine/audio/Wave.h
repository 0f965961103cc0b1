#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// A mono or stereo WAV file, of 16-bit samples or IMA ADPCM.
struct Wave {
  std::string file;
  int channels = 0;  ///< 0 when the file is missing or of another kind.
  int sampleRate = 0;
  std::size_t sampleCount = 0;  ///< Over all channels.

  /// Reads a resource's header, once.
  static const Wave& Describe(const std::string& resource);

  float seconds() const;
  /// Interleaved; nothing when the file cannot be read.
  std::vector<std::int16_t> ReadSamples() const;
};

}  // namespace engine

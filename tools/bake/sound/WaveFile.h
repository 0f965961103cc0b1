#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bake {

/// Writes interleaved samples as `path`.wav. A long sound is packed as IMA ADPCM, at a quarter of
/// the size; a short one keeps its sharp attack as plain samples.
void WriteWave(const std::string& path, const std::vector<std::int16_t>& samples, int channels,
               int sampleRate);

}  // namespace bake

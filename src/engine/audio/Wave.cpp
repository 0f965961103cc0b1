/*
 * Finds out a WAV file's format and length from its header, and decodes its samples only on
 * request. Describe keeps each header for the life of the program, and Sound::length and
 * ReadSamples both build on the sample count found there.
 */
#include "engine/audio/Wave.h"

#include <SDL.h>

#include <fstream>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr int kPlainBits = 16;
constexpr int kPackedBits = 4;

// WAV numbers are little-endian: the bytes 44 AC 00 00 (hex) give 0xAC44, which is 44100.
std::uint32_t ReadNumber(std::istream& in, int bytes) {
  std::uint32_t number = 0;
  for (int i = 0; i < bytes; ++i) number |= static_cast<std::uint32_t>(in.get() & 0xFF) << (8 * i);
  return number;
}

std::string ReadTag(std::istream& in) {
  std::string tag(4, ' ');
  in.read(tag.data(), 4);
  return tag;
}

// Only the header: a game without speakers needs each sound's length, and none of its samples.
Wave ReadHeader(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (ReadTag(in) != "RIFF" || ReadTag(in.ignore(4)) != "WAVE") return {};
  Wave wave{file};
  std::uint32_t bits = 0;
  while (in) {
    const std::string tag = ReadTag(in);
    const std::size_t size = ReadNumber(in, 4);
    if (!in) break;
    const auto start = static_cast<std::size_t>(in.tellg());
    if (tag == "fmt ") {
      wave.channels = static_cast<int>(ReadNumber(in.ignore(2), 2));
      wave.sampleRate = static_cast<int>(ReadNumber(in, 4));
      bits = ReadNumber(in.ignore(6), 2);
      if (wave.channels > 2 || wave.sampleRate <= 0) break;
    } else if (tag == "fact" && bits == kPackedBits) {
      // Packed data does not show its length by its size, so it comes from the "fact" chunk, which
      // counts samples per channel: 1000 in stereo make 2000.
      wave.sampleCount = std::size_t{ReadNumber(in, 4)} * wave.channels;
      return wave;
    } else if (tag == "data" && bits == kPlainBits) {
      wave.sampleCount = size / sizeof(std::int16_t);
      return wave;
    }
    // Chunks are padded to an even size: one of 5 bytes is followed by the next after 6. Seeking
    // from the start also works however much of the chunk was read.
    in.seekg(static_cast<std::streamoff>(start + size + size % 2));
  }
  return {};
}

}  // namespace

// The reference stays good as more sounds are added, since an unordered_map does not move its
// elements. Failures are remembered like successes.
const Wave& Wave::Describe(const std::string& resource) {
  static std::unordered_map<std::string, Wave> known;
  const auto [entry, isNew] = known.try_emplace(resource);
  if (isNew) entry->second = ReadHeader(resources::Find(resource, ".wav").value_or(""));
  return entry->second;
}

float Wave::seconds() const {
  if (channels == 0) return 0.0f;
  // A frame holds one sample of every channel.
  const std::size_t frames = sampleCount / static_cast<std::size_t>(channels);
  return static_cast<float>(frames) / sampleRate;
}

std::vector<std::int16_t> Wave::ReadSamples() const {
  SDL_AudioSpec format;
  Uint8* bytes = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &bytes, &size)) return {};
  const auto* first = reinterpret_cast<const std::int16_t*>(bytes);
  // Decoding packed sound can yield more than the header's count, as its last block is filled up;
  // the surplus is cut off.
  std::vector<std::int16_t> samples(first, first + std::min(sampleCount, size / sizeof(*first)));
  SDL_FreeWAV(bytes);
  return samples;
}

float Sound::length() const { return path_.empty() ? 0.0f : Wave::Describe(path_).seconds(); }

}  // namespace engine

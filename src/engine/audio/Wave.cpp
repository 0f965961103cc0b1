#include "engine/audio/Wave.h"

#include <fstream>
#include <unordered_map>

#include "engine/audio/Sound.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

constexpr int kPcmFormat = 1;
constexpr int kSampleBits = 16;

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
  while (in) {
    const std::string tag = ReadTag(in);
    const std::size_t size = ReadNumber(in, 4);
    if (!in) break;
    const auto start = static_cast<std::size_t>(in.tellg());
    if (tag == "data") {
      wave.dataOffset = start;
      wave.sampleCount = std::min(size, files::Size(file) - start) / sizeof(std::int16_t);
      return wave;
    }
    if (tag == "fmt ") {
      if (ReadNumber(in, 2) != kPcmFormat) break;
      wave.channels = static_cast<int>(ReadNumber(in, 2));
      wave.sampleRate = static_cast<int>(ReadNumber(in, 4));
      if (ReadNumber(in.ignore(6), 2) != kSampleBits) break;
      if (wave.channels > 2 || wave.sampleRate <= 0) break;
    }
    in.seekg(static_cast<std::streamoff>(start + size + size % 2));
  }
  return {};
}

}  // namespace

const Wave& Wave::Describe(const std::string& resource) {
  static std::unordered_map<std::string, Wave> known;
  const auto [entry, isNew] = known.try_emplace(resource);
  if (isNew) entry->second = ReadHeader(resources::Find(resource, ".wav").value_or(""));
  return entry->second;
}

float Wave::seconds() const {
  return channels == 0 ? 0.0f : static_cast<float>(sampleCount / channels) / sampleRate;
}

std::vector<std::int16_t> Wave::ReadSamples() const {
  std::vector<std::int16_t> samples(sampleCount);
  std::ifstream in(file, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(dataOffset));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
  return in ? samples : std::vector<std::int16_t>();
}

float Sound::length() const { return path_.empty() ? 0.0f : Wave::Describe(path_).seconds(); }

}  // namespace engine

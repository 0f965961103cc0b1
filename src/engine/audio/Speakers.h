#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Vector.h"

namespace engine {

/// An open OpenAL device, with a fixed number of channels that each play one sound.
/// Private to the audio folder.
class Speakers {
 public:
  using Channel = unsigned;
  static constexpr Channel kNoChannel = 0;

  struct Settings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool paused = false;
    Vec3 direction;  ///< As the listener faces; zero for the middle of the head.
  };

  /// Null when there is no such device.
  static std::unique_ptr<Speakers> Open();
  static std::unique_ptr<Speakers> OpenLoopback();
  ~Speakers();

  /// kNoChannel when all are busy or the sound is missing.
  Channel Play(const std::string& resource, const Settings& settings);
  static void Adjust(Channel channel, const Settings& settings);
  static bool Finished(Channel channel);
  void Release(Channel channel);

  void PlaySoundtrack(std::span<const std::int16_t> samples, int channels, int sampleRate);
  void StopSoundtrack();

  static void SetMasterVolume(float volume);
  /// Frees the samples of every sound that no channel holds.
  void DropIdleSounds();
  std::vector<float> ReadMix(int frames);

 private:
  Speakers(ALCdevice* device, ALCcontext* context);
  static std::unique_ptr<Speakers> Attach(ALCdevice* device, const int* attributes);
  unsigned BufferFor(const std::string& resource);

  ALCdevice* device_;
  ALCcontext* context_;
  std::vector<Channel> channels_;
  std::vector<Channel> idle_;
  std::unordered_map<std::string, unsigned> buffers_;
  Channel soundtrack_ = kNoChannel;
  unsigned soundtrackBuffer_ = 0;
};

}  // namespace engine

/*
 * Plays sounds through OpenAL on a fixed pool of sources, either to the speakers or into memory.
 * Play takes an idle channel and a cached buffer, Adjust then keeps its settings current, and the
 * caller polls Finished and hands the channel back with Release. The soundtrack has a source and
 * buffer of its own, so it never competes for a channel. Static methods act on whichever OpenAL
 * context is current, which the constructor sets.
 */
#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>
#include <dlfcn.h>

#include <cstdlib>

#include "engine/audio/Audio.h"
#include "engine/audio/Wave.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannelCount = 64;
constexpr float kLowestPitch = 0.01f;

// OpenAL copies the samples, so the caller's memory may go as soon as this returns. Every channel
// count but 1 is taken as stereo.
ALuint MakeBuffer(std::span<const std::int16_t> samples, int channels, int sampleRate) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size_bytes()), sampleRate);
  return buffer;
}

ALint Query(ALuint source, ALenum property) {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

// Rewinding puts the source back in AL_INITIAL, the state from which Adjust starts it again.
// Detaching the buffer matters too, because OpenAL refuses to delete one that a source still
// holds.
void Silence(ALuint source) {
  alSourceRewind(source);
  alSourcei(source, AL_BUFFER, 0);
}

void IgnoreAlsa(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                const char* /*format*/, ...) {}

/// Looking for speakers that are not there makes the sound libraries print lines of their own.
/// The game says it once, in its own words; a user who sets ALSOFT_LOGLEVEL still hears them.
void QuietenTheSearch() {
  if (std::getenv("ALSOFT_LOGLEVEL")) return;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // The handle stays open: OpenAL loads the same library, and the handler must outlast it.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  const auto setHandler =
      alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr;
  if (setHandler) setHandler(&IgnoreAlsa);
}

}  // namespace

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<Speakers> Speakers::Attach(ALCdevice* device, const int* attributes) {
  if (!device) return nullptr;
  ALCcontext* context = alcCreateContext(device, attributes);
  if (!context) {
    alcCloseDevice(device);
    return nullptr;
  }
  return std::unique_ptr<Speakers>(new Speakers(device, context));
}

std::unique_ptr<Speakers> Speakers::Open() {
  QuietenTheSearch();
  return Attach(alcOpenDevice(nullptr), nullptr);
}

std::unique_ptr<Speakers> Speakers::OpenLoopback() {
  // The sound library reads its settings on its first use, which may be this one.
  QuietenTheSearch();
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                ALC_STEREO_SOFT,
                                ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,
                                ALC_FREQUENCY,
                                audio::kMixRate,
                                0};
  return Attach(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
}

Speakers::Speakers(ALCdevice* device, ALCcontext* context)
    : device_(device), context_(context), channels_(kChannelCount) {
  alcMakeContextCurrent(context);
  // Distance is already in each gain, so OpenAL only pans.
  alDistanceModel(AL_NONE);
  alGenSources(kChannelCount, channels_.data());
  alGenSources(1, &soundtrack_);
  idle_ = channels_;
}

// The order counts: sources go before the buffers they hold, and the context must stop being
// current before it is destroyed, and be gone before its device closes.
Speakers::~Speakers() {
  StopSoundtrack();
  alDeleteSources(1, &soundtrack_);
  alDeleteSources(kChannelCount, channels_.data());
  for (const auto& [resource, buffer] : buffers_) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

unsigned Speakers::BufferFor(const std::string& resource) {
  // The entry starts as 0 and stays so for a missing sound, so the error is logged on the first
  // request and later ones quietly get 0.
  const auto [entry, isNew] = buffers_.try_emplace(resource, 0);
  if (!isNew) return entry->second;
  const Wave& wave = Wave::Describe(resource);
  if (wave.channels == 0) {
    log::Error("The sound \"{}\" is missing, or is a kind of WAV file that cannot be played",
               resource);
    return 0;
  }
  return entry->second = MakeBuffer(wave.ReadSamples(), wave.channels, wave.sampleRate);
}

// The channel stays taken after its sound ends, until Release. A rewound channel is in AL_INITIAL,
// so Adjust also does the starting, unless the settings say paused.
Speakers::Channel Speakers::Play(const std::string& resource, const Settings& settings) {
  const ALuint buffer = BufferFor(resource);
  if (buffer == 0 || idle_.empty()) return kNoChannel;
  const Channel channel = idle_.back();
  idle_.pop_back();
  alSourcei(channel, AL_BUFFER, static_cast<ALint>(buffer));
  Adjust(channel, settings);
  return channel;
}

void Speakers::Adjust(Channel channel, const Settings& settings) {
  alSourcef(channel, AL_GAIN, Clamp01(settings.gain));
  // OpenAL accepts no pitch of 0 or below, so such values become 0.01.
  alSourcef(channel, AL_PITCH, std::max(settings.pitch, kLowestPitch));
  alSourcei(channel, AL_LOOPING, settings.loop);
  // OpenAL's listener faces -z.
  alSource3f(channel, AL_POSITION, settings.direction.x, settings.direction.y,
             -settings.direction.z);
  const ALint state = Query(channel, AL_SOURCE_STATE);
  if (settings.paused && state == AL_PLAYING) alSourcePause(channel);
  // A stopped channel is left alone, or adjusting a sound that has just ended would start it over
  // and Finished would miss it.
  if (!settings.paused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(channel);
}

bool Speakers::Finished(Channel channel) { return Query(channel, AL_SOURCE_STATE) == AL_STOPPED; }

void Speakers::Release(Channel channel) {
  Silence(channel);
  idle_.push_back(channel);
}

void Speakers::PlaySoundtrack(std::span<const std::int16_t> samples, int channels, int sampleRate) {
  StopSoundtrack();
  soundtrackBuffer_ = MakeBuffer(samples, channels, sampleRate);
  alSourcei(soundtrack_, AL_BUFFER, static_cast<ALint>(soundtrackBuffer_));
  alSourcePlay(soundtrack_);
}

// Harmless with no soundtrack: the buffer is then 0, which OpenAL ignores on deletion.
void Speakers::StopSoundtrack() {
  Silence(soundtrack_);
  alDeleteBuffers(1, &soundtrackBuffer_);
  soundtrackBuffer_ = 0;
}

void Speakers::SetMasterVolume(float volume) { alListenerf(AL_GAIN, Clamp01(volume)); }

void Speakers::DropIdleSounds() {
  std::erase_if(buffers_, [&](const auto& entry) {
    const ALuint buffer = entry.second;
    for (const Channel channel : channels_) {
      // An idle channel holds buffer 0, which equals the entry of a missing sound. That entry
      // therefore stays while any channel is idle, and its error is not logged again.
      if (static_cast<ALuint>(Query(channel, AL_BUFFER)) == buffer) return false;
    }
    alDeleteBuffers(1, &buffer);
    return true;
  });
}

// Works only on a loopback device. A frame is a left and a right float, so 441 frames give 882
// values.
std::vector<float> Speakers::ReadMix(int frames) {
  std::vector<float> mix(2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device_, mix.data(), frames);
  return mix;
}

}  // namespace engine

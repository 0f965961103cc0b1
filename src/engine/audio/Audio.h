#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/Sound.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace engine {

/// The ears. With several, the one enabled last hears; with none, positioned sounds play flat.
class AudioListener final : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
};

namespace audio {

inline constexpr int kMixRate = 44100;

/// One-shots that need no source. PlayAt is at full volume within `minDistance`.
void Play(const Sound& sound, float volume = 1.0f, float pitch = 1.0f);
void PlayAt(const Sound& sound, Vec3 position, float volume = 1.0f, float pitch = 1.0f,
            float minDistance = 4.0f);

/// A video's sound, as interleaved 16-bit samples. It goes on while the game is held, when every
/// other sound pauses.
void PlaySoundtrack(std::span<const std::int16_t> samples, int channels, int sampleRate);
void StopSoundtrack();

void SetMasterVolume(float volume);

/// Until one of these is called nothing is heard. With no sound device the game plays silently.
void OpenSpeakers();
/// Mixes into memory, for ReadMix.
void OpenLoopback();
/// The next stretch of the loopback mix: left and right samples in turn.
std::vector<float> ReadMix(float seconds);

/// How often a sound has been started since the engine started, heard or not.
int TimesPlayed(const Sound& sound);

/// Called by the frame loop.
void Update(float realSeconds);
void Close();

}  // namespace audio
}  // namespace engine

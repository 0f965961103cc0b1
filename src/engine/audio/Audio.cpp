/*
 * Keeps a list of the sounds being played and moves it on once per Update. Begin adds a voice and
 * starts a channel if there are speakers; the source's methods merely set flags on its voices,
 * which Advance acts on at the next Update. Volume, pitch and place are worked out afresh there,
 * so running sounds follow their source and the listener. Without speakers the voices are still
 * timed and counted.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

/// One sound being played. Its timing is kept here, by the frames, so that the game runs the same
/// with or without speakers.
struct Voice {
  Sound sound;
  Handle<AudioSource> source;
  // Tells a voice whose source has been destroyed from one that never had a source, as both
  // handles are empty.
  bool fromSource = false;
  bool oneShot = true;
  float volume = 1.0f;
  // For a voice without a source.
  float pitch = 1.0f;
  bool positioned = false;
  Vec3 position;
  float minDistance = 1.0f;

  // Measured in the sound's own time: at pitch 2, one second of play uses up two. A looping voice
  // runs below zero and goes on.
  float secondsLeft = 0.0f;
  bool paused = false;
  bool stopped = false;
  Speakers::Channel channel = Speakers::kNoChannel;

  bool loops() const { return !oneShot && source && source->loop; }
  bool playing() const { return !stopped && (secondsLeft > 0.0f || loops()); }
};

constexpr float kFarthestHeard = 200.0f;

std::unique_ptr<Speakers> speakers;
std::vector<Voice> voices;
std::vector<Handle<AudioListener>> listeners;
std::unordered_map<std::string, int> timesPlayed;

// Without a listener the settings stay as they are. Otherwise gain falls as minDistance /
// distance, and the last quarter of the range fades to silence: with distances 1 and 200, a sound
// at 175 gets 1/175 times 0.5.
void Place(Speakers::Settings& settings, Vec3 position, float minDistance, float maxDistance) {
  if (listeners.empty()) return;
  // The listener enabled last does the hearing; when it is disabled, the one before it takes over.
  const Object& ears = listeners.back()->object();
  const Vec3 offset = ears.InverseTransformDirection(position - ears.position());
  const float distance = Length(offset);
  const float fadeOut = 1.0f - InverseLerp(0.75f * maxDistance, maxDistance, distance);
  settings.gain *= (distance > minDistance ? minDistance / distance : 1.0f) * fadeOut;
  // A sound at the listener's own feet comes from no side.
  constexpr float kOwnBody = 1.5f;
  if (distance > kOwnBody) settings.direction = offset / distance;
}

Speakers::Settings SettingsOf(const Voice& voice) {
  Speakers::Settings settings{voice.volume, voice.pitch, voice.loops(),
                              voice.paused || app::Held()};
  const AudioSource* source = voice.source.get();
  if (!source) {
    if (voice.positioned) Place(settings, voice.position, voice.minDistance, kFarthestHeard);
    return settings;
  }
  // Multiplies the voice's own volume, so a one-shot at 0.5 from a source at 0.8 plays at 0.4.
  settings.gain *= source->mute ? 0.0f : source->volume;
  settings.pitch = source->pitch;
  if (source->positioned) {
    Place(settings, source->object().position(), source->minDistance, source->maxDistance);
  }
  return settings;
}

void Begin(Voice voice) {
  if (!voice.sound) return;
  // Counted before the speakers are asked, so the count is the same on a silent machine.
  ++timesPlayed[voice.sound.path()];
  voice.secondsLeft = voice.sound.length();
  if (speakers) voice.channel = speakers->Play(voice.sound.path(), SettingsOf(voice));
  voices.push_back(std::move(voice));
}

/// Moves a voice on, and says whether it is over.
bool Advance(Voice& voice, float seconds) {
  if (voice.fromSource && !voice.source) voice.stopped = true;
  if (!voice.paused)
    voice.secondsLeft -= seconds * (voice.source ? voice.source->pitch : voice.pitch);
  // With no channel to wait for, the clock alone decides.
  if (voice.channel == Speakers::kNoChannel) return !voice.playing();

  // The speakers keep their own time, so a sound is left to ring out.
  if (voice.stopped || Speakers::Finished(voice.channel)) {
    // The channel may finish before the clock does. The voice then stays on without a channel
    // until its time is up.
    speakers->Release(std::exchange(voice.channel, Speakers::kNoChannel));
    return !voice.playing();
  }
  Speakers::Adjust(voice.channel, SettingsOf(voice));
  return false;
}

void Use(std::unique_ptr<Speakers> opened) {
  // The old voices hold channels of the old speakers, so they must go before the new ones are
  // used. This also resets the play counts.
  audio::Close();
  speakers = std::move(opened);
  if (!speakers) log::Warning("There is no sound device, so the game is silent");
}

}  // namespace

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() { StopPlaying(); }

void AudioSource::Play() {
  if (!enabled() || !object().active()) return;
  for (Voice& voice : voices) {
    // One-shots are left to ring; just the source's main sound is replaced or resumed.
    if (voice.source != this || voice.oneShot || voice.stopped) continue;
    if (voice.paused && voice.sound == sound && voice.playing()) return Resume();
    voice.stopped = true;
  }
  // Begin may reallocate the list, so it must wait until the loop over the voices is done.
  Begin({.sound = sound, .source = this, .fromSource = true, .oneShot = false});
}

void AudioSource::PlayOneShot(const Sound& shot, float volumeScale) {
  if (!enabled() || !object().active()) return;
  Begin({.sound = shot, .source = this, .fromSource = true, .volume = volumeScale});
}

// Sets a flag and erases nothing; the next Update releases the channel and drops the voice.
void AudioSource::StopPlaying() {
  for (Voice& voice : voices) voice.stopped |= voice.source == this;
}

void AudioSource::Pause() {
  for (Voice& voice : voices) voice.paused |= voice.source == this;
}

// The comparison is false for this source's voices, which clears their flag, and true for others,
// which keep theirs.
void AudioSource::Resume() {
  for (Voice& voice : voices) voice.paused &= voice.source != this;
}

// One-shots count too, while paused voices do not.
bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(voices, [&](const Voice& voice) {
    return voice.source == this && voice.playing() && !voice.paused;
  });
}

void AudioListener::OnEnable() { listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(listeners, this); }

namespace audio {

void Play(const Sound& sound, float volume, float pitch) {
  Begin({.sound = sound, .volume = volume, .pitch = pitch});
}

void PlayAt(const Sound& sound, Vec3 position, float volume, float pitch, float minDistance) {
  Begin({.sound = sound,
         .volume = volume,
         .pitch = pitch,
         .positioned = true,
         .position = position,
         .minDistance = minDistance});
}

void PlaySoundtrack(std::span<const std::int16_t> samples, int channels, int sampleRate) {
  if (speakers) speakers->PlaySoundtrack(samples, channels, sampleRate);
}

void StopSoundtrack() {
  if (speakers) speakers->StopSoundtrack();
}

void SetMasterVolume(float volume) {
  if (speakers) Speakers::SetMasterVolume(volume);
}

void OpenSpeakers() { Use(Speakers::Open()); }
void OpenLoopback() { Use(Speakers::OpenLoopback()); }

std::vector<float> ReadMix(float seconds) {
  return speakers ? speakers->ReadMix(RoundToInt(seconds * kMixRate)) : std::vector<float>();
}

int TimesPlayed(const Sound& sound) {
  const auto entry = timesPlayed.find(sound.path());
  return entry == timesPlayed.end() ? 0 : entry->second;
}

void Update(float realSeconds) {
  // While the game is held the clocks stand still, but the voices are still visited so that their
  // channels get the pause.
  const float seconds = app::Held() ? 0.0f : realSeconds;
  for (auto voice = voices.begin(); voice != voices.end();) {
    voice = Advance(*voice, seconds) ? voices.erase(voice) : voice + 1;
  }
  // Set on the first call, so the first Update sees no change of scene.
  static int lastScene = scene::CurrentIndex();
  const bool newScene = std::exchange(lastScene, scene::CurrentIndex()) != scene::CurrentIndex();
  if (newScene && speakers) speakers->DropIdleSounds();
}

// Listeners stay listed, as they belong to components that are still enabled.
void Close() {
  voices.clear();
  speakers.reset();
  timesPlayed.clear();
}

}  // namespace audio
}  // namespace engine

/*
 * Runs a set of clips at once and blends them by weight through the mixer. Playing or fading just
 * sets flags, weights and rates; Advance then moves the times on, samples the playing clips,
 * writes the blended pose and raises the cues last. A clip that ends or fades out is rewound by
 * Halt, which writes no pose.
 */
#include "engine/animation/ClipPlayer.h"

#include <stdexcept>

#include "engine/animation/Mixer.h"
#include "engine/core/Object.h"

namespace engine {

ClipPlayer::Playback& ClipPlayer::Add(SharedClip clip) {
  if (!clip) throw std::logic_error("added an empty clip");
  Playback& playback = playbacks_.emplace_back();
  playback.wrap = clip->wrap;
  // The mixer gets its own share of the clip, so this must come before the move below.
  playback.binding_ = mixer().Add(clip);
  playback.clip = std::move(clip);
  return playback;
}

// Of several clips with the same name, the first added is found.
ClipPlayer::Playback* ClipPlayer::Find(std::string_view name) {
  for (Playback& playback : playbacks_) {
    if (playback.clip->name == name) return &playback;
  }
  return nullptr;
}

void ClipPlayer::Play(std::string_view name) { CrossFade(name, 0.0f); }

void ClipPlayer::Play() {
  if (!playbacks_.empty()) Play(playbacks_.front().clip->name);
}

void ClipPlayer::CrossFade(std::string_view name, float seconds) {
  Playback* playback = Find(name);
  if (!playback) return;
  FadeTo(*playback, seconds);
}

void ClipPlayer::Rewind(std::string_view name) {
  if (Playback* playback = Find(name)) playback->time = 0.0f;
}

void ClipPlayer::StopClips() {
  for (Playback& playback : playbacks_) Halt(playback);
}

bool ClipPlayer::IsPlaying(std::string_view name) const {
  return std::any_of(playbacks_.begin(), playbacks_.end(), [&](const Playback& playback) {
    return playback.playing && playback.clip->name == name;
  });
}

bool ClipPlayer::IsPlayingAny() const {
  return std::any_of(playbacks_.begin(), playbacks_.end(),
                     [](const Playback& playback) { return playback.playing; });
}

void ClipPlayer::OnShown() {
  if (playOnEnable) Play();
}

void ClipPlayer::OnHidden() { StopClips(); }

void ClipPlayer::Halt(Playback& playback) {
  playback.playing = false;
  playback.time = 0.0f;
  playback.weight_ = 0.0f;
  playback.fadeRate_ = 0.0f;
}

void ClipPlayer::FadeTo(Playback& target, float seconds) {
  for (Playback& other : playbacks_) {
    if (&other == &target || !other.playing) continue;
    if (seconds > 0.0f) {
      other.fadeRate_ = -1.0f / seconds;
    } else {
      Halt(other);
    }
  }
  target.playing = true;
  target.fadeRate_ = seconds > 0.0f ? 1.0f / seconds : 0.0f;
  if (seconds <= 0.0f) target.weight_ = 1.0f;
}

void ClipPlayer::Advance(float seconds) {
  // A clip that is only beginning to fade in still shows, if nothing else does.
  constexpr float kLeastWeight = 1e-4f;
  struct Passage {
    const Playback* playback;
    float from;
    float to;
  };

  std::vector<Passage> passages;
  bool sampled = false;
  for (Playback& playback : playbacks_) {
    if (!playback.playing) continue;
    const float from = playback.time;
    playback.time += playback.speed * seconds;
    // Code may switch a playback on directly, without a fade.
    const bool fading = playback.fadeRate_ != 0.0f;
    playback.weight_ = fading ? Clamp01(playback.weight_ + playback.fadeRate_ * seconds) : 1.0f;
    mixer().Sample(object(), playback.binding_, playback.time, playback.wrap,
                   std::max(playback.weight_, kLeastWeight));
    sampled = true;
    // Both times are copied because Halt may rewind the playback below.
    if (!playback.clip->cues.empty()) passages.push_back({&playback, from, playback.time});

    // Played backwards, a clip is over at 0, so a `Once` clip must be given a later time before it
    // starts.
    const bool over =
        playback.speed < 0.0f ? playback.time <= 0.0f : playback.time >= playback.length();
    const bool fadedOut = playback.fadeRate_ < 0.0f && playback.weight_ == 0.0f;
    // Halting comes after sampling, so the last pose is still written. An update of zero seconds
    // does not end a `Once` clip.
    if (fadedOut || (playback.wrap == Wrap::Once && over && seconds > 0.0f)) Halt(playback);
  }
  if (sampled) mixer().Apply();
  // Cues may call back into this player, so they wait until the loop is done and the pose is
  // written. Adding a clip from a cue leaves these pointers valid, as a deque does not move its
  // elements when it grows at the end.
  for (const Passage& passage : passages) {
    Mixer::RaiseCues(*passage.playback->clip, passage.from, passage.to, passage.playback->wrap);
  }
}

}  // namespace engine

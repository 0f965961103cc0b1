#pragma once

#include <deque>
#include <string_view>

#include "engine/animation/Animated.h"

namespace engine {

/// Plays clips by name, under direct control of the code. Unknown names are ignored.
class ClipPlayer final : public Animated {
 public:
  /// One clip's playback, all of it writable.
  struct Playback {
    SharedClip clip;
    Wrap wrap = Wrap::Once;
    float time = 0.0f;   ///< Seconds; runs past both ends unless the wrap is Once.
    float speed = 1.0f;  ///< Negative plays backwards.
    bool playing = false;

    float length() const { return clip->length; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float share) { time = share * length(); }

   private:
    friend ClipPlayer;
    int binding_ = 0;
    float weight_ = 0.0f;
    float fadeRate_ = 0.0f;  ///< Weight a second; negative while fading out.
  };

  /// Whether the first clip plays whenever the object is shown.
  bool playOnEnable = false;

  Playback& Add(SharedClip clip);
  Playback& Add(Clip clip) { return Add(Share(std::move(clip))); }
  /// Null for an unknown name.
  Playback* Find(std::string_view name);

  /// Stops the others. A clip that is already playing is not rewound.
  void Play(std::string_view name);
  /// Plays the first clip.
  void Play();
  void CrossFade(std::string_view name, float seconds = 0.3f);
  void Rewind(std::string_view name);
  /// Stopping rewinds, and leaves the pose as it is.
  void StopClips();

  bool IsPlaying(std::string_view name) const;
  bool IsPlayingAny() const;

 private:
  void OnShown() override;
  void OnHidden() override;
  void Advance(float seconds) override;
  void FadeTo(Playback& target, float seconds);
  static void Halt(Playback& playback);

  std::deque<Playback> playbacks_;
};

}  // namespace engine

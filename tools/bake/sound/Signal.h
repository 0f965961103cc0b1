#pragma once

#include <utility>

#include "bake/kit/Common.h"

namespace bake {

/// A stretch of mono sound. Each step returns a new signal, so that recipes read as chains.
class Signal {
 public:
  static constexpr int kRate = 32000;
  enum class Shape { Sine, Triangle, Saw, Square };
  /// A value over the seconds since the signal's start.
  using Course = std::function<float(float seconds)>;

  /// Silence.
  explicit Signal(float seconds = 0.0f);
  static Signal Noise(float seconds, int seed);
  static Signal Tone(float seconds, float hertz, Shape shape = Shape::Sine);
  static Signal Tone(float seconds, const Course& hertz, Shape shape = Shape::Sine);
  /// A struck object: each partial rings, the higher ones quieter and for less long.
  static Signal Ring(float decay, std::initializer_list<float> partials);

  float seconds() const { return static_cast<float>(samples_.size()) / kRate; }

  Signal Shaped(const Course& gain) const;
  /// Rises over `attack`, then falls by about two thirds in every `time`.
  Signal Decay(float time, float attack = 0.001f) const;
  Signal Faded(float in, float out) const;
  Signal LowPass(float hertz, float resonance = 0.7f) const;
  Signal LowPass(const Course& hertz, float resonance = 0.7f) const;
  Signal HighPass(float hertz) const;
  Signal BandPass(float hertz, float resonance = 1.0f) const;
  Signal BandPass(const Course& hertz, float resonance = 1.0f) const;
  /// Scaled to that peak.
  Signal Peak(float level = 1.0f) const;
  /// Soft clipping, which makes a sound dense and loud.
  Signal Driven(float amount) const;
  /// With a room's tail, which dies away in `time`. Different seeds suit left and right.
  Signal Reverberated(float time, float wet, int seed = 0) const;
  /// Folds whatever rings on past `length` back onto the start, for a seamless loop of notes.
  Signal Wrapped(float length) const;
  /// Fades the end into the start, for a seamless loop of a steady sound.
  Signal Looped(float overlap) const;

  /// Grows as needed.
  Signal& Add(const Signal& other, float gain = 1.0f, float at = 0.0f);

  /// Writes `path`.wav at that peak. One that does not loop loses its silent end.
  void Save(const std::string& path, float peak) const;
  void SaveLoop(const std::string& path, float peak) const;
  static void SaveStereo(const std::string& path, const Signal& left, const Signal& right,
                         float peak);

 private:
  enum class Band { Low, Middle, High };
  Signal Filtered(Band band, const Course& hertz, float resonance) const;
  float Highest() const;

  std::vector<float> samples_;
};

/// From one value towards another, two thirds of the way in every `time`.
Signal::Course Glide(float from, float to, float time);
/// Wanders smoothly between two values, turning about `rate` times a second.
Signal::Course Wander(float low, float high, float rate, int seed);
/// A puff of noise around one pitch, at full level.
Signal Burst(float hertz, float decay, int seed, float resonance = 1.0f);
/// A low knock that falls in pitch, at full level.
Signal Thump(float hertz, float decay);
/// Many tiny clicks that thin out: gravel, debris, embers.
Signal Crackle(float seconds, int count, float hertz, int seed);

}  // namespace bake

/*
 * Holds sound as a vector of floats at kRate and implements the steps that recipes chain. The
 * const steps work on a copy, while Add changes its own signal in place and returns it. Level
 * changes over time go through Shaped, and the filters through Filtered. Samples may exceed 1
 * along the way, because the save functions scale by the highest one just before Write converts to
 * 16 bits.
 */
#include "bake/sound/Signal.h"

#include <cmath>

#include "bake/kit/Noise.h"
#include "bake/sound/WaveFile.h"

namespace bake {
namespace {

constexpr float kStep = 1.0f / Signal::kRate;

// Rounds to the nearest sample: 0.0013 s is 41.6 samples, so 42. The result is unsigned, so a time
// must not be negative.
std::size_t SamplesIn(float seconds) {
  return static_cast<std::size_t>(std::lround(seconds * Signal::kRate));
}

Signal::Course Steady(float value) {
  return [value](float) { return value; };
}

/// Rounds off the jump of a saw, which would otherwise whistle.
float SmoothedSaw(float phase, float step) {
  const float saw = 2.0f * phase - 1.0f;
  // The step is the phase covered by one sample. These parabolas touch only the samples next to
  // the jump and pull both sides towards 0, where they meet.
  if (phase < step) return saw + std::pow(phase / step - 1.0f, 2.0f);
  if (phase > 1.0f - step) return saw - std::pow((phase - 1.0f) / step + 1.0f, 2.0f);
  return saw;
}

float Oscillate(Signal::Shape shape, float phase, float step) {
  switch (shape) {
    case Signal::Shape::Triangle:
      return 4.0f * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1.0f;
    case Signal::Shape::Saw:
      return SmoothedSaw(phase, step);
    case Signal::Shape::Square:
      // Two saws half a cycle apart combine to a flat -1 and then a flat 1, with both edges
      // smoothed.
      return SmoothedSaw(phase, step) - SmoothedSaw(Fraction(phase + 0.5f), step);
    case Signal::Shape::Sine:
      break;
  }
  return std::sin(2.0f * kPi * phase);
}

// The gain must bring all samples within -1 to 1, or they would not fit into 16 bits.
void Write(const std::string& path, const std::vector<float>& samples, int channels, float gain) {
  std::vector<std::int16_t> scaled;
  scaled.reserve(samples.size());
  for (const float sample : samples) scaled.push_back(RoundToInt(sample * gain * INT16_MAX));
  WriteWave(path, scaled, channels, Signal::kRate);
}

}  // namespace

Signal::Signal(float seconds) : samples_(SamplesIn(seconds)) {}

Signal Signal::Noise(float seconds, int seed) {
  Signal noise(seconds);
  RandomStream random(seed);
  for (float& sample : noise.samples_) sample = random.Range(-1.0f, 1.0f);
  return noise;
}

Signal Signal::Tone(float seconds, float hertz, Shape shape) {
  return Tone(seconds, Steady(hertz), shape);
}

Signal Signal::Tone(float seconds, const Course& hertz, Shape shape) {
  Signal tone(seconds);
  float phase = 0.0f;
  for (std::size_t i = 0; i < tone.samples_.size(); ++i) {
    const float step = hertz(i * kStep) * kStep;
    tone.samples_[i] = Oscillate(shape, phase, step);
    // Adding up steps keeps the wave continuous while the pitch moves; a phase taken from pitch
    // times time would jump.
    phase = Fraction(phase + step);
  }
  return tone;
}

Signal Signal::Ring(float decay, std::initializer_list<float> partials) {
  Signal ring;
  float share = 1.0f;
  for (const float hertz : partials) {
    // The share scales both level and decay, so the third partial gets 0.49 of each. After seven
    // decays less than 0.1 percent is left.
    ring.Add(Tone(7.0f * decay, hertz).Decay(decay * share), share);
    share *= 0.7f;
  }
  return ring.Peak();
}

Signal Signal::Shaped(const Course& gain) const {
  Signal shaped = *this;
  for (std::size_t i = 0; i < samples_.size(); ++i) shaped.samples_[i] *= gain(i * kStep);
  return shaped;
}

Signal Signal::Decay(float time, float attack) const {
  return Shaped([=](float t) { return t < attack ? t / attack : std::exp((attack - t) / time); });
}

Signal Signal::Faded(float in, float out) const {
  const float end = seconds();
  return Shaped([=](float t) { return Ramp(0.0f, in, t) * Ramp(end, end - out, t); });
}

// A state-variable filter, which stays stable while its pitch moves.
Signal Signal::Filtered(Band band, const Course& hertz, float resonance) const {
  constexpr std::size_t kSamplesPerTuning = 16;
  Signal filtered = *this;
  const float damping = 1.0f / resonance;
  float tuning = 0.0f;
  float first = 0.0f;
  float second = 0.0f;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    if (i % kSamplesPerTuning == 0) {
      // Retuning every 16 samples, or 0.5 ms, spares most calls of tan. The clamp stays below 0.5,
      // half the sample rate, where tan grows without bound.
      tuning = std::tan(kPi * Clamp(hertz(i * kStep) * kStep, 1e-4f, 0.48f));
    }
    // Solves the feedback within the current sample. The states of the two integrators, first and
    // second, may change only once the bands have been computed from their old values.
    const float high =
        (samples_[i] - (damping + tuning) * first - second) / (1.0f + tuning * (tuning + damping));
    const float middle = tuning * high + first;
    const float low = tuning * middle + second;
    first = middle + tuning * high;
    second = low + tuning * middle;
    // The damping factor holds the middle band at a gain of 1 at its centre, whatever the
    // resonance.
    filtered.samples_[i] = band == Band::Low ? low : (band == Band::High ? high : middle * damping);
  }
  return filtered;
}

Signal Signal::LowPass(float hertz, float resonance) const {
  return LowPass(Steady(hertz), resonance);
}
Signal Signal::LowPass(const Course& hertz, float resonance) const {
  return Filtered(Band::Low, hertz, resonance);
}
Signal Signal::HighPass(float hertz) const { return Filtered(Band::High, Steady(hertz), 0.7f); }
Signal Signal::BandPass(float hertz, float resonance) const {
  return BandPass(Steady(hertz), resonance);
}
Signal Signal::BandPass(const Course& hertz, float resonance) const {
  return Filtered(Band::Middle, hertz, resonance);
}

float Signal::Highest() const {
  // The floor prevents a division by zero when a silent or empty signal is scaled.
  float highest = 1e-9f;
  for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
  return highest;
}

Signal Signal::Peak(float level) const { return Signal().Add(*this, level / Highest()); }

Signal Signal::Driven(float amount) const {
  // Scaling first makes the effect independent of the input's level: 1.3 gives a peak of
  // tanh(1.3), about 0.86.
  Signal driven = Peak(amount);
  for (float& sample : driven.samples_) sample = std::tanh(sample);
  return driven;
}

// Four delay lines that feed each other, after a few short ones that smear the attack.
Signal Signal::Reverberated(float time, float wet, int seed) const {
  constexpr int kLines = 4;
  constexpr float kDullness = 0.4f;
  Signal input = Signal(seconds() + time).Add(*this);
  // Copied before the smearing below, so the direct sound keeps its attack.
  Signal output = input;
  for (const int length : {113, 337, 557}) {
    std::vector<float> delay(length + 14 * seed);
    for (std::size_t i = 0; i < input.samples_.size(); ++i) {
      float& stored = delay[i % delay.size()];
      // An all-pass stage: it spreads the sound in time but leaves the balance of frequencies
      // alone.
      const float fed = input.samples_[i] + 0.6f * stored;
      input.samples_[i] = std::exchange(stored, fed) - 0.6f * fed;
    }
  }

  std::vector<float> lines[kLines];
  float keeps[kLines];
  float dulled[kLines] = {};
  for (int k = 0; k < kLines; ++k) {
    lines[k].resize(1201 + 463 * k + 37 * k * k + 58 * seed);
    // Chosen so that a line falls to a thousandth after the given time: 1201 samples at 2.4 s keep
    // about 0.90 per trip.
    keeps[k] = std::pow(0.001f, lines[k].size() * kStep / time);
  }
  for (std::size_t i = 0; i < input.samples_.size(); ++i) {
    float sum = 0.0f;
    for (int k = 0; k < kLines; ++k) {
      dulled[k] = Lerp(lines[k][i % lines[k].size()] * keeps[k], dulled[k], kDullness);
      sum += dulled[k];
    }
    // Needs its own loop, because each line is fed from the complete sum. Subtracting half the sum
    // from the rotated outputs preserves their energy, so the decay comes from the losses above
    // alone.
    for (int k = 0; k < kLines; ++k) {
      lines[k][i % lines[k].size()] = input.samples_[i] + dulled[(k + 1) % kLines] - 0.5f * sum;
    }
    output.samples_[i] += 0.5f * wet * sum;
  }
  return output;
}

Signal Signal::Wrapped(float length) const {
  Signal loop(length);
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    // In a loop of 2 s, a sample at 2.5 s lands at 0.5 s. A length beyond the signal's end leaves
    // silence there.
    loop.samples_[i % loop.samples_.size()] += samples_[i];
  }
  return loop;
}

Signal Signal::Looped(float overlap) const {
  const float end = seconds();
  const auto equalPower = [=](float t) {
    return std::sqrt(Clamp01(std::min(t, end - t) / overlap));
  };
  // Where the ends overlap, the squares of their gains add up to 1, which keeps noise equally
  // loud. The result is shorter by the overlap: 4.2 s with 0.2 gives 4 s.
  return Shaped(equalPower).Wrapped(end - overlap);
}

Signal& Signal::Add(const Signal& other, float gain, float at) {
  const std::size_t start = SamplesIn(at);
  samples_.resize(std::max(samples_.size(), start + other.samples_.size()));
  for (std::size_t i = 0; i < other.samples_.size(); ++i) {
    samples_[start + i] += other.samples_[i] * gain;
  }
  return *this;
}

void Signal::Save(const std::string& path, float peak) const {
  constexpr float kInaudible = 0.002f;
  // Peak makes the threshold relative to the loudest sample, and gives any sound that is not
  // silent a sample at which the trimming stops. The fades then soften the cut ends.
  Signal sound = HighPass(25.0f).Peak();
  while (std::abs(sound.samples_.back()) < kInaudible) sound.samples_.pop_back();
  sound.Faded(0.0003f, 0.01f).SaveLoop(path, peak);
}

void Signal::SaveLoop(const std::string& path, float peak) const {
  Write(path, samples_, 1, peak / Highest());
}

void Signal::SaveStereo(const std::string& path, const Signal& left, const Signal& right,
                        float peak) {
  std::vector<float> samples;
  for (std::size_t i = 0; i < left.samples_.size(); ++i) {
    samples.insert(samples.end(), {left.samples_[i], right.samples_.at(i)});
  }
  // One gain for both channels preserves the balance between them.
  Write(path, samples, 2, peak / std::max(left.Highest(), right.Highest()));
}

Signal::Course Glide(float from, float to, float time) {
  return [=](float t) { return to + (from - to) * std::exp(-t / time); };
}

Signal::Course Wander(float low, float high, float rate, int seed) {
  return [=](float t) { return Lerp(low, high, 0.5f + 0.6f * Noise(Vec2(t * rate, 0.37f), seed)); };
}

Signal Burst(float hertz, float decay, int seed, float resonance) {
  return Signal::Noise(7.0f * decay, seed).BandPass(hertz, resonance).Decay(decay).Peak();
}

Signal Thump(float hertz, float decay) {
  return Signal::Tone(7.0f * decay, Glide(2.4f * hertz, hertz, 0.35f * decay)).Decay(decay);
}

Signal Crackle(float seconds, int count, float hertz, int seed) {
  RandomStream random(seed);
  Signal crackle;
  for (int i = 0; i < count; ++i) {
    // The power crowds clicks towards the start: a draw of 0.5 becomes 0.33.
    const float when = std::pow(random.Range(0.0f, 1.0f), 1.6f);
    const float pitch = hertz * random.Range(0.5f, 1.7f);
    const float loudness = random.Range(0.2f, 1.0f) * (1.0f - 0.85f * when);
    crackle.Add(Burst(pitch, 0.004f, seed + i, 2.0f), loudness, when * seconds);
  }
  return crackle.Peak();
}

}  // namespace bake

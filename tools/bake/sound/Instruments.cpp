/*
 * Builds instruments and small noises as chains of Signal steps, so that a sound depends on
 * nothing but its arguments. Strings, Staccato and Horn start from Section's stack of saws, the
 * others from tones, rings, thumps or noise. Order within a chain matters: filters and fades
 * change the level, so a Peak that has to restore it comes last.
 */
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

/// Several players on one note, none of them quite in tune.
Signal Section(float key, float seconds, int players, float spread) {
  Signal section;
  for (int i = 0; i < players; ++i) {
    // The detuning is centred on the key: four players at 0.06 sit at -0.09, -0.03, 0.03 and 0.09
    // semitones.
    const float hertz = Hertz(key + spread * (i - 0.5f * (players - 1)));
    const auto vibrato = [=](float t) {
      return hertz * (1.0f + 0.003f * Ramp(0.1f, 0.5f, t) * Sin(360.0f * (4.7f + 0.4f * i) * t));
    };
    section.Add(Signal::Tone(seconds, vibrato, Signal::Shape::Saw), 1.0f / players, 0.0013f * i);
  }
  return section;
}

}  // namespace

Signal Clack(float hertz, int seed) {
  return Burst(1.8f * hertz, 0.005f, seed)
      .Add(Signal::Ring(0.018f, {hertz, 1.63f * hertz, 2.71f * hertz}), 0.45f)
      .Add(Burst(0.3f * hertz, 0.012f, seed + 1, 2.0f), 0.7f);
}

Signal Swish(float seconds, float hertz, int seed) {
  const auto arc = [=](float t) { return hertz * (0.4f + Sin(180.0f * t / seconds)); };
  return Signal::Noise(seconds, seed)
      .BandPass(arc, 2.0f)
      .Faded(0.45f * seconds, 0.5f * seconds)
      .Peak();
}

Signal Rustle(float seconds, int seed) {
  return Signal::Noise(seconds, seed)
      .BandPass(1800.0f, 0.6f)
      .Shaped(Wander(0.1f, 1.0f, 30.0f, seed))
      .Faded(0.3f * seconds, 0.6f * seconds)
      .Peak();
}

Signal Strings(float key, float seconds) {
  // The fade starts 0.2 s before the nominal end and runs on past it, so successive chords
  // overlap.
  return Section(key, seconds + 0.7f, 4, 0.06f)
      .LowPass(900.0f + 2.0f * Hertz(key))
      .Faded(0.5f, 0.9f);
}

Signal Staccato(float key, float seconds) {
  return Section(key, seconds + 0.1f, 3, 0.08f)
      .LowPass(Glide(3200.0f, 700.0f, 0.07f))
      .Decay(0.7f * seconds, 0.008f)
      .Faded(0.001f, 0.08f);
}

Signal Horn(float key, float seconds) {
  const float hertz = Hertz(key);
  const auto swell = [=](float t) {
    // The cutoff opens from 1.2 to 4.4 times the pitch, then settles at 3.2 times.
    return hertz * (1.2f + 3.2f * Ramp(0.0f, 0.09f, t) - 1.2f * Ramp(0.1f, 0.6f, t));
  };
  return Section(key, seconds + 0.15f, 2, 0.05f).LowPass(swell, 0.9f).Faded(0.04f, 0.2f);
}

Signal Bass(float key, float seconds) {
  // A saw that climbs from -1 has a fundamental opposite in sign to the sine, so the negative gain
  // strengthens it.
  return Signal::Tone(seconds, Hertz(key), Signal::Shape::Saw)
      .LowPass(Glide(800.0f, 220.0f, 0.08f), 1.1f)
      .Add(Signal::Tone(seconds, Hertz(key)), -0.6f)
      .Faded(0.006f, 0.05f);
}

Signal Bell(float key, float seconds) {
  const float hertz = Hertz(key);
  // Ring lasts seven decays, so the note sounds for 2.8 times its nominal length.
  return Signal::Ring(0.4f * seconds, {hertz, 2.0f * hertz, 3.01f * hertz, 4.2f * hertz});
}

Signal WarDrum(int seed) {
  return Thump(58.0f, 0.16f)
      .Add(Burst(180.0f, 0.05f, seed), 0.6f)
      .Add(Burst(1200.0f, 0.01f, seed), 0.2f);
}

Signal Snare(int seed) { return Burst(3200.0f, 0.05f, seed, 0.5f).Add(Thump(185.0f, 0.03f), 0.5f); }

Signal Cymbal(float decay, int seed) {
  return Signal::Noise(6.0f * decay, seed).HighPass(6000.0f).Decay(decay).Peak();
}

}  // namespace bake

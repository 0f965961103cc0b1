// Explosions, machines, weather, and the air of each place.
#include "bake/sound/Sounds.h"

namespace bake {
namespace {

// Wind and Calls both return loops of exactly this length, so one can be added to the other
// without moving the seam or leaving a gap at the end.
constexpr float kAmbienceSeconds = 14.0f;
constexpr float kOverlap = 1.5f;

Signal Rumble(float decay, float hertz, int seed) {
  // The cutoff falls from 14 times the given pitch down to it, so the bright part dies away before
  // the low one. For 170 Hz it starts at 2380 Hz.
  return Signal::Noise(5.5f * decay, seed)
      .LowPass(Glide(14.0f * hertz, hertz, 0.3f * decay))
      .Shaped(Wander(0.45f, 1.0f, 11.0f, seed))
      .Decay(decay, 0.004f)
      .Peak();
}

// The crackle is added after Driven, so the debris is not flattened together with the blast. It
// sets in 0.25 s later and outlasts the thump.
Signal Explosion(float size, int seed) {
  return Rumble(0.42f * size, 170.0f, seed)
      .Add(Thump(44.0f, 0.16f * size), 0.6f)
      .Add(Burst(1800.0f, 0.02f, seed), 0.7f)
      .Driven(3.2f)
      .Add(Crackle(1.4f * size, 90, 1700.0f, seed), 0.16f, 0.25f);
}

Signal Engine() {
  constexpr float kFirings = 44.0f;
  // At 44 firings a second, 88 make a loop of exactly 2 s. The count is also a multiple of 4, so
  // the accent on every fourth firing carries on across the seam, where Wrapped folds in the last
  // firings' tails.
  constexpr int kCount = 88;
  Signal engine;
  for (int i = 0; i < kCount; ++i) {
    const Signal firing = Thump(68.0f, 0.014f).Add(Burst(420.0f, 0.008f, i), 0.45f);
    engine.Add(firing, i % 4 == 0 ? 1.0f : 0.72f, i / kFirings);
  }
  return engine.Wrapped(kCount / kFirings).Driven(1.5f);
}

// Both Wander curves share a rate and a seed, so pitch and loudness rise and fall together like
// gusts. The noise is made longer by kOverlap because Looped takes that much away again, which
// leaves the requested length.
Signal Hiss(float seconds, float hertz, float gustsPerSecond, int seed) {
  return Signal::Noise(seconds + kOverlap, seed)
      .BandPass(Wander(0.6f * hertz, 1.5f * hertz, gustsPerSecond, seed), 0.9f)
      .Shaped(Wander(0.3f, 1.0f, gustsPerSecond, seed))
      .Looped(kOverlap)
      .Peak();
}

Signal Wind(float hertz, int seed) { return Hiss(kAmbienceSeconds, hertz, 0.3f, seed); }

/// A loop of calls at odd moments, some near and some far.
Signal Scattered(float seconds, int count, int seed, Signal (*call)(RandomStream&)) {
  RandomStream random(seed);
  Signal calls;
  for (int i = 0; i < count; ++i) {
    // The call draws from the stream first, then nearness and time. Changing this order would
    // change the whole loop for the same seed.
    const Signal sound = call(random);
    const float nearness = random.Range(0.2f, 1.0f);
    // Each call starts in its own slot, which keeps them from bunching up: 20 calls in 14 s have
    // slots of 0.7 s and start within the first nine tenths.
    calls.Add(sound, nearness, (i + random.Range(0.0f, 0.9f)) * seconds / count);
  }
  return calls.Reverberated(1.2f, 0.35f).Wrapped(seconds).Peak();
}

Signal Bird(RandomStream& random) {
  const float hertz = random.Range(1900.0f, 3800.0f);
  const float bend = random.Range(0.65f, 1.45f);
  const float length = random.Range(0.06f, 0.16f);
  const Signal note =
      Signal::Tone(length, Glide(hertz, bend * hertz, 0.5f * length)).Faded(0.015f, 0.5f * length);
  Signal song;
  // Counting down to 0 includes both ends, so a song has at least two notes. They start 1.4
  // lengths apart, which leaves a short silence between them.
  for (int i = random.Range(1, 6); i >= 0; --i) song.Add(note, 1.0f, 1.4f * length * i);
  return song;
}

Signal Cricket(RandomStream& random) {
  const Signal pulse = Signal::Tone(0.022f, random.Range(4100.0f, 4700.0f)).Faded(0.006f, 0.01f);
  Signal chirp;
  // Pulses of 22 ms start every 36 ms, so 14 ms of silence separate them.
  for (int i = 0; i < 4; ++i) chirp.Add(pulse, 1.0f, 0.036f * i);
  return chirp;
}

Signal Frog(RandomStream& random) {
  const Signal croak = Signal::Tone(0.2f, random.Range(28.0f, 42.0f), Signal::Shape::Saw);
  // The narrow band rings at each jump of the slow saw, which turns 28 to 42 cycles a second into
  // separate pulses. It removes much of the level, which Peak restores.
  return croak.BandPass(random.Range(600.0f, 1100.0f), 9.0f).Faded(0.04f, 0.08f).Peak();
}

Signal Gull(RandomStream& random) {
  const float hertz = random.Range(1300.0f, 1600.0f);
  const Signal cry = Signal::Tone(0.3f, Glide(hertz, 0.65f * hertz, 0.25f), Signal::Shape::Saw)
                         .BandPass(2200.0f, 2.0f)
                         .Faded(0.04f, 0.18f);
  // Add works in place, so the first cry is copied to leave the original for the two quieter
  // repeats.
  return Signal(cry).Add(cry, 0.8f, 0.4f).Add(cry, 0.5f, 0.75f);
}

Signal Drip(RandomStream& random) {
  const float hertz = random.Range(800.0f, 1500.0f);
  // The pitch climbs towards 1.9 times its start while the level falls even faster, so just the
  // beginning of the rise is heard.
  return Signal::Tone(0.12f, Glide(hertz, 1.9f * hertz, 0.03f)).Decay(0.015f);
}

Signal Spatter(RandomStream& random) {
  const float hertz = random.Range(1200.0f, 5000.0f);
  return Burst(hertz, 0.003f, random.Range(0, 1000), 2.0f);
}

Signal Calls(int count, int seed, Signal (*call)(RandomStream&)) {
  return Scattered(kAmbienceSeconds, count, seed, call);
}

Signal Siren(float seconds) {
  // The pitch swings between 450 and 790 Hz once every 2 s. A loop should therefore last a whole
  // number of swings: 4.2 s less an overlap of 0.2 s holds two.
  const auto wail = [](float t) { return 620.0f - 170.0f * Cos(180.0f * t); };
  return Signal::Tone(seconds, wail, Signal::Shape::Saw).BandPass(1100.0f, 0.8f);
}

constexpr auto kLoop = SoundRecipe::kLoop;

// Entries marked kLoop are saved untrimmed, since cutting a quiet end would shift the seam. Layers
// of one loop are made equally long for the same reason, such as the 4 s of both parts of the
// fire.
const SoundRecipe kSounds[] = {
    {"World/Explosion", 0.88f, [] { return Explosion(1.0f, 1); }},
    {"World/ExplosionLarge", 0.9f, [] { return Explosion(1.6f, 2); }},
    {"World/Thunder", 0.75f,
     [] { return Rumble(0.4f, 420.0f, 3).Add(Rumble(1.1f, 110.0f, 4), 1.0f, 0.3f).Driven(2.0f); }},
    {"World/Break", 0.6f,
     [] { return Crackle(0.6f, 70, 900.0f, 5).Add(Thump(85.0f, 0.06f), 0.7f); }},
    {"World/Beep", 0.25f, [] { return Signal::Tone(0.09f, 2050.0f).Faded(0.004f, 0.02f); }},
    {"World/Alarm", 0.4f, [] { return Siren(4.0f).Faded(0.2f, 1.0f).Reverberated(1.4f, 0.3f); }},
    {"World/Siren", 0.35f, [] { return Siren(4.2f).Looped(0.2f); }, kLoop},
    {"World/Flare", 0.45f, [] { return Thump(130.0f, 0.04f).Add(Swish(1.5f, 2600.0f, 6), 0.4f); }},
    {"World/TargetUp", 0.4f,
     [] { return Swish(0.2f, 500.0f, 7).Peak(0.4f).Add(Clack(420.0f, 8), 1.0f, 0.18f); }},
    {"World/TargetHit", 0.45f,
     [] {
       // The partials are not whole multiples of the first, which makes the ring sound like struck
       // metal and not like a note.
       return Signal::Ring(0.16f, {870, 1390, 2310, 3520});
     }},
    {"World/Engine", 0.42f, Engine, kLoop},
    {"World/Fire", 0.35f,
     [] { return Hiss(4, 220, 5, 9).Add(Scattered(4, 70, 10, Spatter), 0.9f); }, kLoop},
    {"World/Rain", 0.26f,
     [] { return Hiss(6, 4200, 0.1f, 11).Add(Scattered(6, 600, 12, Spatter)); }, kLoop},
    {"World/Defuse", 0.25f,
     [] { return Clack(2600.0f, 13).Add(Clack(2200.0f, 15), 0.6f, 0.13f).Wrapped(0.4f); }, kLoop},

    {"Ambience/JungleDay", 0.2f, [] { return Calls(20, 20, Bird).Add(Wind(900.0f, 21), 0.45f); },
     kLoop},
    {"Ambience/JungleNight", 0.15f,
     [] { return Calls(60, 22, Cricket).Add(Calls(9, 23, Frog)).Add(Wind(400.0f, 24), 0.5f); },
     kLoop},
    {"Ambience/CompoundDay", 0.16f, [] { return Wind(520.0f, 25).Add(Calls(3, 26, Bird), 0.25f); },
     kLoop},
    {"Ambience/CompoundNight", 0.14f,
     [] { return Wind(330.0f, 27).Add(Calls(30, 28, Cricket), 0.5f); }, kLoop},
    {"Ambience/Tunnel", 0.2f, [] { return Wind(95.0f, 29).Add(Calls(11, 30, Drip), 0.55f); },
     kLoop},
    {"Ambience/Mountain", 0.2f, [] { return Wind(380.0f, 31).Add(Wind(1300.0f, 32), 0.4f); },
     kLoop},
    {"Ambience/SeaPort", 0.2f,
     [] { return Hiss(kAmbienceSeconds, 600.0f, 0.55f, 33).Add(Calls(4, 34, Gull), 0.4f); }, kLoop},
    {"Ambience/Range", 0.15f, [] { return Wind(650.0f, 35).Add(Calls(8, 36, Bird), 0.6f); }, kLoop},
};

}  // namespace
}  // namespace bake
